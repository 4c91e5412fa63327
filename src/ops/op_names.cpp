/*
 * Prints an operation type by trying the built-in kinds, the codes that have no record, and the
 * registry, in that order.
 */
#include "ops/op_names.h"

#include <array>
#include <string>

#include "ops/op_kinds.h"
#include "ops/op_type_registry.h"

namespace OBX {
namespace {

struct OpName {
  OpType type;
  const char* name;
};

constexpr auto kKindNames = MakeKindTable([]<typename X>(OpKind<X> kind) {
  return OpName{X::kOpType, kind.name};
});

// FindKind searches this table too, so its rows must ascend by code.
constexpr std::array<OpName, 3> kNamesWithoutKind = {{
    {OBX_OP_FUSED_CONV, "FusedConv"},
    {OBX_OP_FUSED_GEMM, "FusedGemm"},
    {OBX_OP_OUTPUT, "Output"},
}};

}  // namespace

TextStream& PrintOpType(TextStream& out, OpType type) {
  if (const OpName* row = FindKind(kKindNames, type)) return out << row->name;
  if (const OpName* row = FindKind(kNamesWithoutKind, type)) return out << row->name;
  const std::string name = GetGraphOpTypeName(type);
  // The cast picks the integer overload; writing `type` itself would call this function again
  // without end.
  return name.empty() ? out << static_cast<int32_t>(type) : out << name;
}

}  // namespace OBX
