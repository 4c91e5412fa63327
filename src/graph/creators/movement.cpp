// The kinds that join, pad or cut tensors. The contents of their index tensors are never read.
#include "graph/creators/creator.h"

namespace OBX {
namespace {

// The first input is held against the sets, and every other against the first.
void CheckAlike(std::span<GraphNode* const> inputs, LayoutSet layouts, DataTypeSet data_types) {
  // front() needs at least one element, which is why both callers reject a zero count before they
  // collect their inputs.
  const GraphNode* first = inputs.front();
  first->CheckLayout(layouts);
  first->CheckDataType(data_types);
  for (const GraphNode* other : inputs.subspan(1)) {
    first->CheckSameLayout(other);
    first->CheckSameDataType(other);
  }
}

// Concat's axis and Slice's axes come through here: an INT32 scalar or list.
GraphNode* GetIndexInput(const Graph* graph, OperationHandle handle) {
  return GetCheckedInput(graph, handle, ScalarOrListLayouts, {OBX_DTYPE_INT32});
}

// Takes any number of tensors from one upwards, plus the axis as a further input. The axis joins
// the list only after CheckAlike, because it need not share the tensors' layout or data type.
GraphNode* CreateConcatOp(Graph* graph, const OpDesc* desc) {
  const ConcatOpDesc& concat = desc->as.concat;
  CheckNotNull(concat.num_inputs, "num_inputs", OBX_ERROR_BAD_PARAMETER);
  std::vector<GraphNode*> inputs = AddInputs(graph, concat.inputs, concat.num_inputs);
  CheckAlike(inputs, {OBX_LAYOUT_C, OBX_LAYOUT_NHWC, OBX_LAYOUT_NCHW}, DefaultDataTypes);

  auto params = MakeParamsLike<ConcatParams>(desc, inputs.front());
  // Sized before the axis is appended, so the record counts tensors only. With three tensors it
  // has 3 slots, while the list for AddToGraph has 4 entries, the axis last.
  params.inputs.resize(inputs.size());
  inputs.push_back(GetIndexInput(graph, concat.axis));
  return AddToGraph(graph, std::move(params), std::move(inputs));
}

// Only INT32 lists can be stacked, and only along axis 0; another axis is refused as unsupported
// rather than as a bad parameter.
GraphNode* CreateStackOp(Graph* graph, const OpDesc* desc) {
  const StackOpDesc& stack = desc->as.stack;
  CheckNotNull(stack.num_inputs, "num_inputs", OBX_ERROR_BAD_PARAMETER);
  CheckEqual(stack.stack_axis, 0, "stack_axis", OBX_ERROR_UNSUPPORTED_DATA);
  std::vector<GraphNode*> inputs = AddInputs(graph, stack.inputs, stack.num_inputs);
  CheckAlike(inputs, {OBX_LAYOUT_C}, {OBX_DTYPE_INT32});

  auto params = MakeParamsLike<StackParams>(desc, inputs.front());
  params.inputs.resize(inputs.size());
  params.stack_axis = stack.stack_axis;
  return AddToGraph(graph, std::move(params), std::move(inputs));
}

// Both pad arrays must hold `num_dims` values, since that many are read from each.
GraphNode* CreatePadOp(Graph* graph, const OpDesc* desc) {
  const PadOpDesc& pad = desc->as.pad;
  GraphNode* input = GetCheckedInput(graph, pad.input);
  // Ties the caller's count to the layout before it is used as an array length. An NHWC input has
  // rank 4, so `num_dims` must be 4.
  CheckEqual(pad.num_dims, GetLayoutRank(input->GetLayout()), "num_dims", OBX_ERROR_BAD_PARAMETER);

  auto params = MakeParamsLike<PadParams>(desc, input);
  params.mode = pad.mode;
  params.value = pad.value;
  // Copies the values, so the record does not depend on the caller's arrays after this call.
  params.pads_begin.assign(pad.pads_begin, pad.pads_begin + pad.num_dims);
  params.pads_end.assign(pad.pads_end, pad.pads_end + pad.num_dims);
  return AddToGraph(graph, std::move(params), {input});
}

// The output keeps the input's layout, whatever the new shape.
GraphNode* CreateReshapeOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = graph->GetNode(desc->as.reshape.input);
  // The target shape is itself a graph input, an INT32 list, so its values may be unknown while
  // the graph is being built.
  GraphNode* shape = graph->GetNode(desc->as.reshape.shape);
  input->CheckLayout(DataLayouts);
  shape->CheckLayout({OBX_LAYOUT_C});
  input->CheckDataType(FloatDataTypes);
  shape->CheckDataType({OBX_DTYPE_INT32});
  return AddToGraph(graph, MakeParamsLike<ReshapeParams>(desc, input), {input, shape});
}

// `axes` alone may be left out of the description; the other four handles are looked up
// unconditionally.
GraphNode* CreateSliceOp(Graph* graph, const OpDesc* desc) {
  const SliceOpDesc& slice = desc->as.slice;
  GraphNode* input = graph->GetNode(slice.input);
  GraphNode* starts = graph->GetNode(slice.starts);
  GraphNode* ends = graph->GetNode(slice.ends);
  GraphNode* steps = graph->GetNode(slice.steps);
  input->CheckLayout(AllLayouts);
  for (const GraphNode* bounds : {starts, ends, steps}) bounds->CheckLayout(ScalarOrListLayouts);
  input->CheckDataType(DefaultDataTypes);
  for (const GraphNode* bounds : {starts, ends, steps}) bounds->CheckDataType({OBX_DTYPE_INT32});
  // GetIndexInput applies the same layout and data type rules to the axes as the two loops above
  // apply to starts, ends and steps.
  GraphNode* axes = slice.axes != nullptr ? GetIndexInput(graph, slice.axes) : nullptr;
  // The axes come second here, ahead of the starts. Without axes that entry is null, and the
  // remaining inputs keep their places.
  return AddToGraph(graph, MakeParamsLike<SliceParams>(desc, input),
                    {input, axes, starts, ends, steps});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_CONCAT, CreateConcatOp},   {OBX_OP_PAD, CreatePadOp},
    {OBX_OP_RESHAPE, CreateReshapeOp}, {OBX_OP_SLICE, CreateSliceOp},
    {OBX_OP_STACK, CreateStackOp},
};

}  // namespace

CreatorRows MovementCreators() { return kRows; }

}  // namespace OBX
