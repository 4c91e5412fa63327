// The kinds that collapse axes. All keep the input's data type, ReduceArgmax and ReduceArgmin too.
#include "graph/creators/creator.h"
#include "ops/layouts.h"

namespace OBX {
namespace {

// One body serves every reduction. X selects the record to fill, and its kOpType tells the two
// index-finding kinds from the rest.
template <typename X>
GraphNode* CreateReduceOp(Graph* graph, const OpDesc* desc) {
  const ReduceOpDesc& reduce = desc->as.reduce;
  GraphNode* input = GetCheckedInput(graph, reduce.input, DataLayouts, FloatDataTypes);
  const bool finds_index = X::kOpType == OBX_OP_REDUCE_ARGMAX || X::kOpType == OBX_OP_REDUCE_ARGMIN;
  // These kinds accept at most one listed axis; the test looks at the count as given, before an
  // empty list is expanded below.
  if (finds_index && reduce.num_axes > 1) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Unsupported multiple axes";
  }

  auto params = MakeParamsLike<X>(desc, input);
  const Layout layout = input->GetLayout();
  // Kept separately, because the output layout may be replaced below and would no longer tell what
  // came in.
  params.input_layout = layout;
  params.keep_dims = reduce.keep_dims != 0;
  params.axes = NormalizeAxes(reduce.axes, reduce.num_axes, GetLayoutRank(layout));
  // Naming no axes means reducing all of them. A permutation of the layout contains each axis
  // exactly once, so it serves as the full list.
  if (params.axes.empty()) {
    const std::span<const uint32_t> all_axes = GetLayoutPermutation(layout);
    params.axes.assign(all_axes.begin(), all_axes.end());
  }
  // With keep_dims the output retains the input's layout from MakeParamsLike. This has to follow
  // the expansion above, or an empty list would remove no axes.
  if (!params.keep_dims) params.output_layouts = {RemoveLayoutAxes(layout, params.axes)};
  return AddToGraph(graph, std::move(params), {input});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_REDUCE_ADD, CreateReduceOp<ReduceAddParams>},
    {OBX_OP_REDUCE_ADD_SQUARE, CreateReduceOp<ReduceAddSquareParams>},
    {OBX_OP_REDUCE_ARGMAX, CreateReduceOp<ReduceArgmaxParams>},
    {OBX_OP_REDUCE_ARGMIN, CreateReduceOp<ReduceArgminParams>},
    {OBX_OP_REDUCE_AVG, CreateReduceOp<ReduceAvgParams>},
    {OBX_OP_REDUCE_L1, CreateReduceOp<ReduceL1Params>},
    {OBX_OP_REDUCE_L2, CreateReduceOp<ReduceL2Params>},
    {OBX_OP_REDUCE_LOGN_ADD, CreateReduceOp<ReduceLognAddParams>},
    {OBX_OP_REDUCE_LOGN_ADD_EXP, CreateReduceOp<ReduceLognAddExpParams>},
    {OBX_OP_REDUCE_MAX, CreateReduceOp<ReduceMaxParams>},
    {OBX_OP_REDUCE_MIN, CreateReduceOp<ReduceMinParams>},
    {OBX_OP_REDUCE_MUL, CreateReduceOp<ReduceMulParams>},
};

}  // namespace

CreatorRows ReduceCreators() { return kRows; }

}  // namespace OBX
