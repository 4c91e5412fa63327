/*
 * Keeps the application's operation types in one registry of two maps, from name to code and from
 * code to specification, which registering and unregistering change together. Codes count up from
 * 9001 and are not given out again after unregistering, so an old code cannot come to mean a newer
 * type.
 */
#include "ops/op_type_registry.h"

#include <functional>
#include <map>

#include "diagnostics/checks.h"
#include "ops/op_names.h"

namespace OBX {
namespace {

struct GraphOpTypeRegistry {
  // std::less<> allows a lookup by string_view or C string without building a std::string.
  std::map<std::string, OpType, std::less<>> codes;
  std::map<OpType, GraphOpTypeSpec> specs;  // Each `op_type_name` points at its key in `codes`.
  int32_t last_code = 9000;
};

GraphOpTypeRegistry Registry;

}  // namespace

OpType RegisterGraphOpType(const GraphOpTypeSpec* spec) {
  CheckNotNull(spec->op_type_name, "op_type_name", OBX_ERROR_BAD_PARAMETER);
  if (Registry.codes.contains(spec->op_type_name)) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Custom operation with such name already registered: " << spec->op_type_name;
  }
  CheckNotNull(reinterpret_cast<const void*>(spec->callback), "callback", OBX_ERROR_BAD_PARAMETER);

  // The entries are made aside, and merging cannot fail, so the two maps never disagree.
  const OpType type{NarrowCast<int32_t>(int64_t{Registry.last_code} + 1)};
  GraphOpTypeRegistry added;
  // The specification borrows its name from this key, so the caller's string need not live on.
  // Merging relinks the map nodes without copying them, which keeps the pointer good.
  const std::string& name = added.codes.emplace(spec->op_type_name, type).first->first;
  added.specs.emplace(type, GraphOpTypeSpec{name.c_str(), spec->user_data, spec->callback});
  Registry.codes.merge(added.codes);
  Registry.specs.merge(added.specs);
  // Advanced last, so a registration that throws uses up no code.
  Registry.last_code = type;
  return type;
}

void UnregisterGraphOpType(OpType type) {
  const auto entry = Registry.specs.find(type);
  if (entry == Registry.specs.end()) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Operation is not registered: " << type;
  }
  // The name has to be read from the specification before that is erased.
  Registry.codes.erase(Registry.codes.find(entry->second.op_type_name));
  Registry.specs.erase(entry);
}

bool IsGraphOpType(OpType type) { return Registry.specs.contains(type); }

const GraphOpTypeSpec& GetGraphOpType(OpType type) {
  const auto entry = Registry.specs.find(type);
  if (entry == Registry.specs.end()) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Graph operation is not registered: " << type;
  }
  return entry->second;
}

OpType FindGraphOpType(std::string_view name) {
  const auto entry = Registry.codes.find(name);
  return entry != Registry.codes.end() ? entry->second : OpType{};
}

std::string GetGraphOpTypeName(OpType type) {
  return IsGraphOpType(type) ? GetGraphOpType(type).op_type_name : "";
}

}  // namespace OBX
