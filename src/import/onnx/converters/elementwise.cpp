// The operators that work element by element, and the others that need nothing but their input.
#include "import/onnx/converters/converters.h"

namespace OBX {

void ConvertBinary(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  const std::vector<GraphNode*> inputs = importer.ResolveInputs(2);
  desc.as.binary = {inputs[0]->GetHandle(), inputs[1]->GetHandle()};
  importer.CreateAndRecord(desc);
}

void ConvertUnary(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  desc.as.unary = {importer.ResolveOnlyInput()->GetHandle()};
  importer.CreateAndRecord(desc);
}

void ConvertAlphaActivation(OnnxImporter& importer, OpDesc& desc) {
  desc.as.activation = {importer.ResolveOnlyInput()->GetHandle(),
                        RequireFloat(importer.GetNode(), "alpha")};
  importer.CreateAndRecord(desc);
}

void ConvertSelu(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  desc.as.selu = {importer.ResolveOnlyInput()->GetHandle(), RequireFloat(node, "alpha"),
                  RequireFloat(node, "gamma")};
  importer.CreateAndRecord(desc);
}

void ConvertCast(OnnxImporter& importer, OpDesc& desc) {
  const GraphNode* input = importer.ResolveOnlyInput();
  const DataType target = OnnxDataType(RequireInt(importer.GetNode(), "to"));
  if (input->GetDataType() == OBX_DTYPE_INT32 && target != OBX_DTYPE_INT32) {
    throw BadParameter("to", target) << ", expected: " << OBX_DTYPE_INT32;
  }
  desc.as.cast = {input->GetHandle(), target};
  importer.CreateAndRecord(desc);
}

// The bounds were attributes before they became inputs.
void ConvertClip(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  if (node.input_size() != 1 && node.input_size() != 3) throw UnexpectedInputCount(node);
  OperationHandle input = importer.ResolveInput(node.input(0))->GetHandle();
  if (node.input_size() == 1) {
    desc.as.clip = {input, RequireFloat(node, "min"), RequireFloat(node, "max")};
  } else {
    const TensorHead& min = importer.ReadInitializerInput(1);
    const TensorHead& max = importer.ReadInitializerInput(2);
    desc.as.clip = {input, min.HalfToFloatFirst(), max.HalfToFloatFirst()};
  }
  importer.CreateAndRecord(desc);
}

}  // namespace OBX
