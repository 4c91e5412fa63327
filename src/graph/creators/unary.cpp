// The kinds of one input whose other fields are taken as they come, without defaults or limits.
#include "graph/creators/creator.h"
#include "ops/layouts.h"

namespace OBX {
namespace {

// Each overload fills what its kind adds to the family's record.
void SetFields(const OpDesc& /*desc*/, UnaryOpParams& /*params*/) {}

// The output is NC whatever layout the input has; the data type from MakeParamsLike stays.
void SetFields(const OpDesc& /*desc*/, FlattenParams& params) {
  params.output_layouts = {OBX_LAYOUT_NC};
}

// Matches records with an `alpha` member, and so steers the overload choice for SetFields. The
// template fits such a record exactly and beats the conversion to UnaryOpParams, whose overload
// does nothing.
template <typename X>
concept HasAlpha = requires(X params) {
  params.alpha;
};

// Reads the `activation` block, so a record whose alpha lies in another block needs an overload of
// its own. SeluParams and LRNParams have one, and a non-template overload wins over this template
// when both fit equally well.
void SetFields(const OpDesc& desc, HasAlpha auto& params) {
  params.alpha = desc.as.activation.alpha;
}

void SetFields(const OpDesc& desc, SeluParams& params) {
  params.alpha = desc.as.selu.alpha;
  params.gamma = desc.as.selu.gamma;
}

void SetFields(const OpDesc& desc, DepthToSpaceParams& params) {
  params.blocksize = desc.as.depth_to_space.blocksize;
  params.crd_mode = desc.as.depth_to_space.crd_mode;
}

void SetFields(const OpDesc& desc, SpaceToDepthParams& params) {
  params.blocksize = desc.as.space_to_depth.blocksize;
}

void SetFields(const OpDesc& desc, LRNParams& params) {
  params.size = desc.as.lrn.size;
  params.alpha = desc.as.lrn.alpha;
  params.beta = desc.as.lrn.beta;
  params.bias = desc.as.lrn.bias;
  params.flag = desc.as.lrn.flag != 0;
}

// Replaces the type copied from the input; the layout remains the input's.
void SetFields(const OpDesc& desc, CastParams& params) {
  params.output_data_types = {desc.as.cast.data_type};
}

void SetFields(const OpDesc& /*desc*/, ShapeParams& params) {
  // Must come first. At this point output_layouts still holds the input's layout from
  // MakeParamsLike; after the last line it holds C, and the input's layout would be lost.
  params.input_layout = params.output_layouts[0];
  params.output_data_types = {OBX_DTYPE_INT32};
  params.output_layouts = {OBX_LAYOUT_C};
}

// All these kinds' blocks begin like `unary`.
template <typename X>
GraphNode* CreateUnaryOp(Graph* graph, const OpDesc* desc) {
  // Reading through `unary` works for every kind in the table that uses this template, as the
  // input handle comes first in each block.
  GraphNode* input = GetCheckedInput(graph, desc->as.unary.input);
  // Fills the output type and layout from the input before SetFields runs, so that Cast, Flatten
  // and Shape can replace them. In the opposite order their values would be overwritten.
  auto params = MakeParamsLike<X>(desc, input);
  SetFields(*desc, params);
  return AddToGraph(graph, std::move(params), {input});
}

// Has its own creator because it narrows the accepted layouts and data types, which CreateUnaryOp
// leaves to the defaults of GetCheckedInput. Min and max are not compared with each other.
GraphNode* CreateClipOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = GetCheckedInput(graph, desc->as.clip.input, AllLayouts, FloatDataTypes);
  auto params = MakeParamsLike<ClipParams>(desc, input);
  params.min = desc->as.clip.min;
  params.max = desc->as.clip.max;
  return AddToGraph(graph, std::move(params), {input});
}

// The one kind here with two outputs: port 0 has the input's type and layout, port 1 the same
// layout with INT32.
GraphNode* CreateTopKOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = graph->GetNode(desc->as.top_k.input);
  auto params = MakeParamsLike<TopKParams>(desc, input);
  params.k = desc->as.top_k.k;
  params.input_layout = input->GetLayout();
  // The axis is resolved against the rank of the input's layout, 4 for NHWC. The record keeps the
  // resolved value, so GetOperationDesc reports that one and not necessarily the caller's.
  params.axis = NormalizeAxis(desc->as.top_k.axis, GetLayoutRank(params.input_layout));
  input->CheckLayout(AllLayouts);
  input->CheckDataType(DefaultDataTypes);

  // Port 1 holds the indices.
  params.output_data_types.push_back(OBX_DTYPE_INT32);
  // Both output lists must grow together, because CreatePortOp asks for a type and a layout by the
  // same port number.
  params.output_layouts.push_back(params.input_layout);
  return AddToGraph(graph, std::move(params), {input});
}

// The template argument decides which SetFields overload runs. A new kind without extra fields
// needs only a row, provided its record derives from UnaryOpParams and its block begins with the
// input.
constexpr CreatorRow kRows[] = {
    {OBX_OP_ABS, CreateUnaryOp<AbsParams>},
    {OBX_OP_ACOS, CreateUnaryOp<AcosParams>},
    {OBX_OP_ASIN, CreateUnaryOp<AsinParams>},
    {OBX_OP_ATAN, CreateUnaryOp<AtanParams>},
    {OBX_OP_CAST, CreateUnaryOp<CastParams>},
    {OBX_OP_CEIL, CreateUnaryOp<CeilParams>},
    {OBX_OP_CELU, CreateUnaryOp<CeluParams>},
    {OBX_OP_CLIP, CreateClipOp},
    {OBX_OP_COS, CreateUnaryOp<CosParams>},
    {OBX_OP_DEPTH_TO_SPACE, CreateUnaryOp<DepthToSpaceParams>},
    {OBX_OP_ELU, CreateUnaryOp<EluParams>},
    {OBX_OP_EXP, CreateUnaryOp<ExpParams>},
    {OBX_OP_FLATTEN, CreateUnaryOp<FlattenParams>},
    {OBX_OP_FLOOR, CreateUnaryOp<FloorParams>},
    {OBX_OP_IDENTITY, CreateUnaryOp<IdentityParams>},
    {OBX_OP_LEAKY_RELU, CreateUnaryOp<LeakyReluParams>},
    {OBX_OP_LOG, CreateUnaryOp<LogParams>},
    {OBX_OP_LOG_SOFTMAX, CreateUnaryOp<LogSoftmaxParams>},
    {OBX_OP_LRN, CreateUnaryOp<LRNParams>},
    {OBX_OP_NEG, CreateUnaryOp<NegParams>},
    {OBX_OP_NOT, CreateUnaryOp<NotParams>},
    {OBX_OP_RECIP, CreateUnaryOp<RecipParams>},
    {OBX_OP_RELU, CreateUnaryOp<ReluParams>},
    {OBX_OP_RELU6, CreateUnaryOp<Relu6Params>},
    {OBX_OP_RSQRT, CreateUnaryOp<RsqrtParams>},
    {OBX_OP_SELU, CreateUnaryOp<SeluParams>},
    {OBX_OP_SHAPE, CreateUnaryOp<ShapeParams>},
    {OBX_OP_SIGMOID, CreateUnaryOp<SigmoidParams>},
    {OBX_OP_SIN, CreateUnaryOp<SinParams>},
    {OBX_OP_SOFTMAX, CreateUnaryOp<SoftmaxParams>},
    {OBX_OP_SOFTPLUS, CreateUnaryOp<SoftplusParams>},
    {OBX_OP_SOFTSIGN, CreateUnaryOp<SoftsignParams>},
    {OBX_OP_SPACE_TO_DEPTH, CreateUnaryOp<SpaceToDepthParams>},
    {OBX_OP_SQRT, CreateUnaryOp<SqrtParams>},
    {OBX_OP_TAN, CreateUnaryOp<TanParams>},
    {OBX_OP_TANH, CreateUnaryOp<TanhParams>},
    {OBX_OP_THRESHOLDED_RELU, CreateUnaryOp<ThresholdedReluParams>},
    {OBX_OP_TOP_K, CreateTopKOp},
};

}  // namespace

CreatorRows UnaryCreators() { return kRows; }

}  // namespace OBX
