#include "import/onnx/attributes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "diagnostics/checks.h"
#include "import/importer.h"
#include "import/tensor_bytes.h"

namespace OBX {
namespace {

using Attribute = onnx::AttributeProto;

constexpr int kSupportedTypes[] = {Attribute::FLOAT,  Attribute::INT,    Attribute::STRING,
                                   Attribute::TENSOR, Attribute::FLOATS, Attribute::INTS,
                                   Attribute::STRINGS};

// By number. Not the schema's names, so that the text is the same with every release of it.
constexpr const char* kTypeNames[] = {
    "undefined", "float",   "int",     "string", "tensor",        "graph",         "floats",
    "ints",      "strings", "tensors", "graphs", "sparse_tensor", "sparse_tensors"};

TextStream& PrintAttributeType(TextStream& out, int type) {
  if (type < 0 || type >= std::ssize(kTypeNames)) return out << "unknown(" << type << ")";
  return out << kTypeNames[type];
}

}  // namespace

void CheckAttributeType(const Attribute& attribute) {
  const int type = attribute.type();
  if (std::ranges::count(kSupportedTypes, type) > 0) return;
  TextStream name;
  throw Exception(OBX_ERROR_INTERNAL)
      << "Unsupported attribute type: " << PrintAttributeType(name, type).Text();
}

const Attribute* FindAttribute(const onnx::NodeProto& node, std::string_view name) {
  const auto found = std::ranges::find(node.attribute(), name, &Attribute::name);
  return found != node.attribute().end() ? &*found : nullptr;
}

const Attribute& RequireAttribute(const onnx::NodeProto& node, std::string_view name) {
  const Attribute* attribute = FindAttribute(node, name);
  if (attribute == nullptr) throw AttributeNotFound(OBX_ERROR_BAD_PARAMETER, name);
  return *attribute;
}

int32_t RequireInt(const onnx::NodeProto& node, std::string_view name) {
  return NarrowCast<int32_t>(RequireAttribute(node, name).i());
}

float RequireFloat(const onnx::NodeProto& node, std::string_view name) {
  return RequireAttribute(node, name).f();
}

int32_t GetInt(const onnx::NodeProto& node, std::string_view name, int32_t absent) {
  const Attribute* attribute = FindAttribute(node, name);
  return attribute != nullptr ? NarrowCast<int32_t>(attribute->i()) : absent;
}

float GetFloat(const onnx::NodeProto& node, std::string_view name, float absent) {
  const Attribute* attribute = FindAttribute(node, name);
  return attribute != nullptr ? attribute->f() : absent;
}

std::string_view GetString(const onnx::NodeProto& node, std::string_view name,
                           std::string_view absent) {
  const Attribute* attribute = FindAttribute(node, name);
  return attribute != nullptr ? std::string_view(attribute->s()) : absent;
}

std::vector<int32_t> ToInt32Vector(const Attribute& attribute) {
  return NarrowAll<int32_t>(attribute.ints());
}

std::vector<uint32_t> ToUint32Vector(const Attribute& attribute) {
  return NarrowAll<uint32_t>(attribute.ints());
}

std::vector<int32_t> ToInt32VectorClamped(const Attribute& attribute) {
  std::vector<int32_t> values;
  for (const int64_t value : attribute.ints()) {
    values.push_back(static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
  }
  return values;
}

std::vector<float> ToFloatVector(const Attribute& attribute) {
  for (const float value : attribute.floats()) {
    if (std::isnan(value)) throw NarrowCastFailure(value);
  }
  return {attribute.floats().begin(), attribute.floats().end()};
}

std::vector<int32_t> FloatsToInt32Vector(const Attribute& attribute) {
  std::vector<int32_t> values;
  for (const float value : attribute.floats()) {
    const bool fits = value >= -0x1p31F && value < 0x1p31F && std::trunc(value) == value;
    if (!fits) throw NarrowCastFailure(value);
    values.push_back(static_cast<int32_t>(value));
  }
  return values;
}

}  // namespace OBX
