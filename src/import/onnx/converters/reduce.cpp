// The operators that collapse axes, or select along one.
#include "import/onnx/converters/converters.h"

namespace OBX {
namespace {

void AddReduce(OnnxImporter& importer, OpDesc& desc, const GraphNode* input,
               const std::vector<int32_t>& axes) {
  // keepdims defaults to 1, as in ONNX. The axes start out empty here and SetAxes fills them in.
  desc.as.reduce = {input->GetHandle(), GetInt(importer.GetNode(), "keepdims", 1), 0, {}};
  SetAxes(desc.as.reduce, axes);
  importer.CreateAndRecord(desc);
}

// K was an attribute before it became an input.
int32_t TakeK(OnnxImporter& importer) {
  const onnx::NodeProto& node = importer.GetNode();
  if (node.input_size() == 1) return RequireInt(node, "k");
  // The value is read first and goes into the description, so the Const made for this input can
  // then be folded away.
  const int32_t k = importer.ReadInitializerInput(1).FirstInt32();
  if (GraphNode* input = importer.ResolveName(node.input(1)); IsConst(input)) {
    importer.FoldConstant(input);
  }
  return k;
}

}  // namespace

void ConvertReduce(OnnxImporter& importer, OpDesc& desc) {
  const GraphNode* input = importer.ResolveOnlyInput();
  AddReduce(importer, desc, input, ToInt32Vector(RequireAttribute(importer.GetNode(), "axes")));
}

void ConvertArgReduce(OnnxImporter& importer, OpDesc& desc) {
  const GraphNode* input = importer.ResolveOnlyInput();
  // An arg reduction has a single axis, 0 unless given, and passes it as a list of one.
  AddReduce(importer, desc, input, {GetInt(importer.GetNode(), "axis", 0)});
}

void ConvertTopK(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  importer.MaterializeInitializers();
  // Checked before anything is read, since TakeK looks for a second input whenever the count is
  // not 1.
  if (node.input_size() != 1 && node.input_size() != 2) throw UnexpectedInputCount(node);
  // Only the first input becomes a handle; k is a plain number in the description.
  desc.as.top_k = {.input = importer.ResolveInput(node.input(0))->GetHandle(),
                   .axis = GetInt(node, "axis", -1),
                   .k = TakeK(importer)};
  importer.CreateAndRecord(desc);
}

}  // namespace OBX
