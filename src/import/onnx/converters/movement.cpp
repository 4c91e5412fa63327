// The operators that join, pad, cut or rearrange tensors.
#include <string_view>

#include "import/onnx/converters/converters.h"
#include "ops/layouts.h"

namespace OBX {
namespace {

// The role becomes part of the Const's name, so the lists of one node need different roles.
OperationHandle AddList(OnnxImporter& importer, const OpDesc& desc, const char* role,
                        const std::vector<int32_t>& values) {
  return importer.AddInt32Const(AuxiliaryName(desc, role), values)->GetHandle();
}

// Turns an axis that counts from the back into one that counts from the front: -1 in a layout of
// rank 4 becomes 3.
int32_t NormalizeLayoutAxis(int32_t axis, Layout layout) {
  return NormalizeAxis(axis, GetLayoutRank(layout));
}

// Text other than "reflect" and "edge", the empty string included, gives constant padding, which
// is the ONNX default.
PadMode ParsePadMode(std::string_view mode) {
  if (mode == "reflect") return OBX_PAD_MODE_REFLECT;
  return mode == "edge" ? OBX_PAD_MODE_EDGE : OBX_PAD_MODE_CONSTANT;
}

// Serves the older form of Slice, whose limits are attributes. Each list becomes an int32 Const,
// so the description looks the same as for the form that has them as inputs.
SliceOpDesc SliceFromAttributes(OnnxImporter& importer, const OpDesc& desc, OperationHandle input) {
  const onnx::NodeProto& node = importer.GetNode();
  // ONNX limits are 64-bit, and models often write the greatest int64 as an end to mean "up to the
  // last element". Clamping keeps that meaning in 32 bits.
  const std::vector<int32_t> starts = ToInt32VectorClamped(RequireAttribute(node, "starts"));
  const std::vector<int32_t> ends = ToInt32VectorClamped(RequireAttribute(node, "ends"));
  if (starts.size() != ends.size()) {
    throw Exception(OBX_ERROR_INTERNAL) << "Attributes \"starts\" size: " << starts.size()
                                        << " and \"ends\" size: " << ends.size() << " mismatch.";
  }
  const onnx::AttributeProto* axes = FindAttribute(node, "axes");
  // Without an axes attribute the handle stays null. This form has no steps, so each start gets a
  // stride of 1: two starts give [1, 1].
  return {.input = input,
          .axes = axes ? AddList(importer, desc, "axes", ToInt32VectorClamped(*axes)) : nullptr,
          .starts = AddList(importer, desc, "starts", starts),
          .ends = AddList(importer, desc, "ends", ends),
          .steps = AddList(importer, desc, "strides", std::vector<int32_t>(starts.size(), 1))};
}

}  // namespace

void ConvertConcat(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  const std::vector<GraphNode*> inputs = importer.ResolveInputs();
  const int32_t axis = RequireInt(importer.GetNode(), "axis");
  // An axis that counts from the front is only held against the greatest rank.
  const Layout layout = axis < 0 && !inputs.empty() ? inputs[0]->GetLayout() : OBX_LAYOUT_NCHW;
  // The description only points at this vector's elements, so it must live until CreateAndRecord
  // has returned.
  const std::vector<OperationHandle> handles = ToHandles(inputs);
  desc.as.concat = {handles.size(), handles.data(),
                    AddList(importer, desc, "axis", {NormalizeLayoutAxis(axis, layout)})};
  importer.CreateAndRecord(desc);
}

// Only the mode "CRD" sets crd_mode; "DCR", the ONNX default, and an absent mode give 0.
void ConvertDepthToSpace(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  desc.as.depth_to_space = {.input = importer.ResolveOnlyInput()->GetHandle(),
                            .blocksize = RequireInt(node, "blocksize"),
                            .crd_mode = GetString(node, "mode") == "CRD" ? 1 : 0};
  importer.CreateAndRecord(desc);
}

void ConvertSpaceToDepth(OnnxImporter& importer, OpDesc& desc) {
  desc.as.space_to_depth = {importer.ResolveOnlyInput()->GetHandle(),
                            RequireInt(importer.GetNode(), "blocksize")};
  importer.CreateAndRecord(desc);
}

void ConvertPad(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  importer.MaterializeInitializers();
  const GraphNode* input = importer.ResolveOnlyInput();
  std::vector<uint32_t> pads;
  if (const auto* attribute = FindAttribute(node, "pads")) pads = ToUint32Vector(*attribute);
  const size_t rank = GetLayoutRank(input->GetLayout());
  // Two values for each axis are needed, or the loop below would read past the end of pads. A
  // missing attribute counts as no values.
  CheckEqual(pads.size(), 2 * rank, "num_dims", OBX_ERROR_BAD_PARAMETER);

  PadOpDesc pad{};
  pad.input = input->GetHandle();
  pad.mode = ParsePadMode(GetString(node, "mode"));
  pad.value = GetFloat(node, "value", 0);
  pad.num_dims = rank;
  // ONNX lists the begins of all axes and then all ends. With rank 4, [0, 0, 1, 2, 0, 0, 3, 4]
  // pads axis 2 by 1 and 3, and axis 3 by 2 and 4.
  for (size_t axis = 0; axis < rank; ++axis) {
    pad.pads_begin[axis] = NarrowCast<int32_t>(pads[axis]);
    pad.pads_end[axis] = NarrowCast<int32_t>(pads[rank + axis]);
  }
  desc.as.pad = pad;
  importer.CreateAndRecord(desc);
}

void ConvertSlice(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  const std::vector<OperationHandle> inputs = ToHandles(importer.ResolveInputs());
  SliceOpDesc slice{};  // With any other number of inputs it stays empty, and the creator refuses.
  // A single input means that the limits are attributes; five inputs come in the order data,
  // starts, ends, axes, steps.
  if (inputs.size() == 1) {
    slice = SliceFromAttributes(importer, desc, inputs[0]);
  } else if (inputs.size() == 5) {
    slice = {.input = inputs[0],
             .axes = inputs[3],
             .starts = inputs[1],
             .ends = inputs[2],
             .steps = inputs[4]};
  }
  desc.as.slice = slice;
  importer.CreateAndRecord(desc);
}

}  // namespace OBX
