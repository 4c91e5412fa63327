// The operators that give the same elements another shape or layout.
#include "graph/add_to_graph.h"
#include "import/onnx/converters/converters.h"
#include "import/onnx/permutations.h"
#include "import/tensor_bytes.h"

namespace OBX {
namespace {

// Whether the shape is the constant [0, -1]: keep the first dimension and merge the others.
bool Flattens(const GraphNode* shape) {
  // Only a Const has a value that can be read during the import; a computed shape stays a Reshape.
  if (!IsConst(shape)) return false;
  const auto bytes = std::as_bytes(std::span(shape->op->GetParamsAs<ConstParams>().data));
  // The count is compared first, so a longer shape is not unpacked: two int32 elements take 8
  // bytes.
  return bytes.size() / sizeof(int32_t) == 2 &&
         UnpackTensorData<int32_t>(bytes) == std::vector<int32_t>{0, -1};
}

// Knows just the two moves between NHWC and NCHW. From NHWC the permutation is [0, 3, 1, 2], as
// output axis 1 takes input axis 3, the channels.
Layout TransposeLayout(Layout layout, const std::vector<int32_t>& perm) {
  if (layout == OBX_LAYOUT_NHWC && std::ranges::equal(perm, kNhwcToNchw)) return OBX_LAYOUT_NCHW;
  if (layout == OBX_LAYOUT_NCHW && std::ranges::equal(perm, kNchwToNhwc)) return OBX_LAYOUT_NHWC;
  throw Exception(OBX_ERROR_NOT_IMPLEMENTED)
      << "Unsupported layout transition, input layout: " << layout << ", axes: [" << Join(perm)
      << "]";
}

}  // namespace

void ConvertReshape(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  const std::vector<GraphNode*> inputs = importer.ResolveInputs(2);
  // Reshaping 2x3x4x5 by [0, -1] gives 2x60, which is what Flatten does. Flatten takes no shape
  // operand, so the operation type changes and the shape's Const is folded.
  if (Flattens(inputs[1])) {
    desc.op_type = OBX_OP_FLATTEN;
    desc.as.unary = {inputs[0]->GetHandle()};
    importer.FoldConstant(inputs[1]);
  } else {
    desc.as.reshape = {inputs[0]->GetHandle(), inputs[1]->GetHandle()};
  }
  importer.CreateAndRecord(desc);
}

void ConvertSqueeze(OnnxImporter& importer, OpDesc& desc) {
  desc.as.axes = {importer.ResolveOnlyInput()->GetHandle(), 0, {}};
  // The block above starts without axes, and SetAxes fills them in from the attribute.
  SetAxes(desc.as.axes, ToInt32Vector(RequireAttribute(importer.GetNode(), "axes")));
  importer.CreateAndRecord(desc);
}

// Shares the block and the axes attribute with Squeeze, and the description's operation type tells
// them apart. Unlike there, the input may be an initializer, which must be a Const before it is
// resolved.
void ConvertUnsqueeze(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  ConvertSqueeze(importer, desc);
}

// An Identity with another layout than its input's, which no description can ask for.
void ConvertTranspose(OnnxImporter& importer, OpDesc& desc) {
  GraphNode* input = importer.ResolveOnlyInput();
  const std::vector<int32_t> perm = ToInt32Vector(RequireAttribute(importer.GetNode(), "perm"));
  // The permutation itself is not kept, only the layout that it leads to.
  const Layout layout = TransposeLayout(input->GetLayout(), perm);
  AddToGraph(importer.GetGraph(),
             MakeParams<IdentityParams>(desc.op_name, input->GetDataType(), layout), {input});
}

}  // namespace OBX
