// The kinds whose layout follows from a list of axes. The trailing blanks in the messages are
// meant.
#include <algorithm>
#include <string>

#include "graph/creators/creator.h"
#include "ops/layouts.h"

namespace OBX {
namespace {

GraphNode* CreateSqueezeOp(Graph* graph, const OpDesc* desc) {
  const AxesOpDesc& squeeze = desc->as.axes;
  GraphNode* input = GetCheckedInput(graph, squeeze.input);

  // Without axes it would take the shape to know which remain, so the layout stays undefined.
  auto params =
      MakeParams<SqueezeParams>(desc->op_name, input->GetDataType(), OBX_LAYOUT_UNDEFINED);
  params.input_layout = input->GetLayout();
  params.axes = NormalizeAxes(squeeze.axes, squeeze.num_axes, GetLayoutRank(params.input_layout));
  std::ranges::sort(params.axes);
  if (!params.axes.empty()) {
    params.output_layouts = {RemoveLayoutAxes(params.input_layout, params.axes)};
    if (params.output_layouts[0] == OBX_LAYOUT_UNDEFINED) {
      throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Layout is unsupported";
    }
  }
  return AddToGraph(graph, std::move(params), {input});
}

GraphNode* CreateTransposeOp(Graph* graph, const OpDesc* desc) {
  const AxesOpDesc& transpose = desc->as.axes;
  GraphNode* input = GetCheckedInput(graph, transpose.input);
  const std::span<const uint32_t> positions = GetLayoutPermutation(input->GetLayout());
  CheckEqual(transpose.num_axes, positions.size(), "num_inputs", OBX_ERROR_BAD_PARAMETER);

  std::vector<uint32_t> permutation =
      NormalizeAxes(transpose.axes, transpose.num_axes, positions.size());
  for (uint32_t& axis : permutation) axis = positions[axis];
  const Layout layout = GetLayoutFromPermutation(permutation);
  if (layout == OBX_LAYOUT_UNDEFINED) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Unsupported axes permutation: [" << Join(permutation) << "]";
  }
  CheckLayoutConversion(input->GetLayout(), layout, OBX_ERROR_INTERNAL);
  return AddToGraph(graph, MakeParams<TransposeParams>(desc->op_name, input->GetDataType(), layout),
                    {input});
}

GraphNode* CreateUnsqueezeOp(Graph* graph, const OpDesc* desc) {
  const AxesOpDesc& unsqueeze = desc->as.axes;
  GraphNode* input = GetCheckedInput(graph, unsqueeze.input);
  if (unsqueeze.num_axes == 0) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Axes are required parameters ";
  }
  const size_t output_rank = GetLayoutRank(input->GetLayout()) + unsqueeze.num_axes;
  std::vector<uint32_t> axes = NormalizeAxes(unsqueeze.axes, unsqueeze.num_axes, output_rank);
  std::ranges::sort(axes);
  if (std::ranges::adjacent_find(axes) != axes.end()) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Axes should not contain any duplicate entries ";
  }

  std::string pattern(GetLayoutName(input->GetLayout()));
  for (const uint32_t axis : axes) pattern.insert(axis, 1, '?');
  const Layout layout = FindLayoutByPattern(pattern);
  if (layout == OBX_LAYOUT_UNDEFINED) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Layout is unsupported ";
  }

  auto params = MakeParams<UnsqueezeParams>(desc->op_name, input->GetDataType(), layout);
  params.axes = std::move(axes);
  return AddToGraph(graph, std::move(params), {input});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_SQUEEZE, CreateSqueezeOp},
    {OBX_OP_TRANSPOSE, CreateTransposeOp},
    {OBX_OP_UNSQUEEZE, CreateUnsqueezeOp},
};

}  // namespace

CreatorRows AxesCreators() { return kRows; }

}  // namespace OBX
