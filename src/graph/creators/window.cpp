// Convolutions and poolings. No output shape is computed, and the padding type is not checked.
#include "graph/creators/creator.h"

namespace OBX {
namespace {

// The order is height, then width, for every pair stored in a record.
std::vector<uint32_t> ToPair(HeightWidth pair) {
  return {static_cast<uint32_t>(pair.height), static_cast<uint32_t>(pair.width)};
}

// A pair counts as left out only when both sides are zero, so {0, 3} is given.
bool IsGiven(HeightWidth pair) { return pair.height != 0 || pair.width != 0; }

// Zero in a description stands for "not set" where the neutral value is 1, as for dilations and
// groups.
int32_t OneIfZero(int32_t value) { return value == 0 ? 1 : value; }

// The fields that the two families' descriptions and records have in common.
void SetWindow(const auto& window, auto& params) {
  params.padding_type = window.padding_type;
  // With another padding type the description's pads are ignored, and the record keeps the values
  // it was created with.
  if (window.padding_type == OBX_PADDING_EXPLICIT) {
    params.pads_begin = ToPair(window.pads_begin);
    params.pads_end = ToPair(window.pads_end);
  }
  params.strides = ToPair(window.strides);
  // Each side gets its default separately: {0, 2} becomes {1, 2}.
  params.dilations =
      ToPair({OneIfZero(window.dilations.height), OneIfZero(window.dilations.width)});
}

// Each overload does what its kind adds to a Conv2d.
void FinishConv(const ConvOpDesc& /*conv*/, ConvParams& /*params*/) {}

// Relies on CreateConvOp having replaced 0 groups by 1 already. A description with 0 or 1
// therefore passes, and one with 2 is refused.
void FinishConv(const ConvOpDesc& /*conv*/, Conv2DDepthwiseParams& params) {
  if (params.groups != 1) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Number of groups must be left 0 or set to 1.";
  }
}

// Both fields are optional. A pair of zeros leaves the record's own value alone, while {0, 1} is
// copied as it stands.
void FinishConv(const ConvOpDesc& conv, Conv2DTransposeParams& params) {
  if (IsGiven(conv.output_shape)) params.output_shape = ToPair(conv.output_shape);
  if (IsGiven(conv.output_padding)) params.output_padding = ToPair(conv.output_padding);
}

// Shared by the three convolutions, which differ only in their record type and in the FinishConv
// overload it selects. The weights must have a filter layout and the input's data type.
template <typename X>
GraphNode* CreateConvOp(Graph* graph, const OpDesc* desc) {
  const ConvOpDesc& conv = desc->as.conv;
  GraphNode* input = graph->GetNode(conv.input);
  GraphNode* weights = graph->GetNode(conv.weights);
  input->CheckLayout(ImageLayouts);
  weights->CheckLayout({OBX_LAYOUT_HWIO, OBX_LAYOUT_OIHW});
  input->CheckDataType(FloatDataTypes);
  input->CheckSameDataType(weights);

  auto params = MakeParamsLike<X>(desc, input);
  SetWindow(conv, params);
  // Has to precede FinishConv, whose depthwise overload tests the resulting number.
  params.groups = OneIfZero(conv.groups);
  FinishConv(conv, params);
  return AddToGraph(graph, std::move(params), {input, weights});
}

// Kernel size and strides have no default here and must be given, unlike the dilations, which
// SetWindow fills in.
template <typename X>
GraphNode* CreatePoolOp(Graph* graph, const OpDesc* desc) {
  const PoolOpDesc& pool = desc->as.pool;
  GraphNode* input = GetCheckedInput(graph, pool.input, ImageLayouts, FloatDataTypes);
  if (!IsGiven(pool.kernel_size)) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Kernel size must be specified.";
  }
  if (!IsGiven(pool.strides)) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Strides must be specified.";
  }

  auto params = MakeParamsLike<X>(desc, input);
  SetWindow(pool, params);
  params.kernel_size = ToPair(pool.kernel_size);
  params.ceil_mode = pool.ceil_mode;
  return AddToGraph(graph, std::move(params), {input});
}

// Takes nothing but the input from the `pool` block. Kernel size, strides and padding in the
// description are not looked at, and the padding type and dilations are set to fixed values.
GraphNode* CreateGlobalAvgPoolOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = GetCheckedInput(graph, desc->as.pool.input, ImageLayouts, FloatDataTypes);
  auto params = MakeParamsLike<GlobalAvgPoolParams>(desc, input);
  params.padding_type = OBX_PADDING_VALID;
  params.dilations = {1, 1};
  return AddToGraph(graph, std::move(params), {input});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_CONV2D, CreateConvOp<ConvParams>},
    {OBX_OP_CONV2D_DEPTHWISE, CreateConvOp<Conv2DDepthwiseParams>},
    {OBX_OP_CONV2D_TRANSPOSE, CreateConvOp<Conv2DTransposeParams>},
    {OBX_OP_AVG_POOL, CreatePoolOp<AvgPoolParams>},
    {OBX_OP_MAX_POOL, CreatePoolOp<MaxPoolParams>},
    {OBX_OP_GLOBAL_AVG_POOL, CreateGlobalAvgPoolOp},
};

}  // namespace

CreatorRows WindowCreators() { return kRows; }

}  // namespace OBX
