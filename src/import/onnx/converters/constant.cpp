// The Constant operator, whose value is in one of several attributes.
#include <span>

#include "import/onnx/converters/converters.h"

namespace OBX {
namespace {

void AddTensor(OnnxImporter& importer, const std::string& name, const onnx::TensorProto& tensor) {
  if (importer.GetGraph()->HasOperation(name)) return;
  const ConvertedTensor converted =
      ConvertTensorProto(tensor, importer.GetNode(), /*allow_empty=*/false);
  importer.AddConst(name, converted.info, converted.bytes);
}

void AddScalar(OnnxImporter& importer, const std::string& name, DataType data_type, auto value) {
  importer.AddConst(name, {data_type, OBX_LAYOUT_SCALAR, {}}, std::as_bytes(std::span(&value, 1)));
}

void AddFloats(OnnxImporter& importer, const std::string& name, std::span<const float> values) {
  const TensorInfo info = {OBX_DTYPE_FLOAT32, OBX_LAYOUT_C, {NarrowCast<uint32_t>(values.size())}};
  importer.AddConst(name, info, std::as_bytes(values));
}

}  // namespace

void ConvertConstant(OnnxImporter& importer, OpDesc& desc) {
  const std::string name = desc.op_name;
  const auto find = [&](const char* key) { return FindAttribute(importer.GetNode(), key); };
  if (find("sparse_value") != nullptr) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Sparse tensor is not supported";
  }
  if (const auto* value = find("value")) return AddTensor(importer, name, value->t());
  if (const auto* value = find("value_float")) {
    return AddScalar(importer, name, OBX_DTYPE_FLOAT32, value->f());
  }
  if (const auto* value = find("value_floats")) {
    return AddFloats(importer, name, ToFloatVector(*value));
  }
  if (const auto* value = find("value_int")) {
    return AddScalar(importer, name, OBX_DTYPE_INT32, NarrowCast<int32_t>(value->i()));
  }
  if (const auto* value = find("value_ints")) {
    importer.AddInt32Const(name, ToInt32Vector(*value));
    return;
  }
  if (find("value_string") != nullptr || find("value_strings") != nullptr) {
    // The trailing blank is meant.
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "String tensor is not supported ";
  }
  throw Exception(OBX_ERROR_BAD_MODEL) << "Constant has no value";
}

}  // namespace OBX
