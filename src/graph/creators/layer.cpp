// The kinds that combine an input with learned values. No shape is compared.
#include "graph/creators/creator.h"

namespace OBX {
namespace {

// The list has a fixed order: input, mean, variance, scale, offset. The last four must be
// one-dimensional (layout C) and share the input's floating-point type.
GraphNode* CreateBatchNormOp(Graph* graph, const OpDesc* desc) {
  const BatchNormOpDesc& norm = desc->as.batch_norm;
  std::vector<GraphNode*> inputs = {graph->GetNode(norm.input), graph->GetNode(norm.mean),
                                    graph->GetNode(norm.variance), graph->GetNode(norm.scale),
                                    graph->GetNode(norm.offset)};
  const GraphNode* input = inputs.front();
  // A view into `inputs`, so it has to be used up before the list is moved away at the end.
  const auto statistics = std::span(inputs).subspan(1);
  input->CheckLayout(AllLayouts);
  // Layouts are all checked before any data type, so a description that is wrong in both is
  // refused for its layout.
  for (const GraphNode* statistic : statistics) statistic->CheckLayout({OBX_LAYOUT_C});
  input->CheckDataType(FloatDataTypes);
  for (const GraphNode* statistic : statistics) input->CheckSameDataType(statistic);

  auto params = MakeParamsLike<BatchNormParams>(desc, input);
  params.epsilon = norm.epsilon;
  return AddToGraph(graph, std::move(params), std::move(inputs));
}

// The bias must be a list of the input's data type. The record is modelled on the input alone, so
// the bias has no influence on the output's layout.
GraphNode* CreateBiasAddOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = graph->GetNode(desc->as.bias_add.input);
  GraphNode* bias = graph->GetNode(desc->as.bias_add.bias);
  input->CheckLayout(DataLayouts);
  bias->CheckLayout({OBX_LAYOUT_C});
  input->CheckDataType(FloatDataTypes);
  input->CheckSameDataType(bias);
  return AddToGraph(graph, MakeParamsLike<BiasAddParams>(desc, input), {input, bias});
}

// Only `input_c` is optional. When it is missing, `c` remains null and still takes the third place
// in the list given to AddToGraph, so that a and b keep their positions.
GraphNode* CreateGemmOp(Graph* graph, const OpDesc* desc) {
  const GemmOpDesc& gemm = desc->as.gemm;
  GraphNode* a = graph->GetNode(gemm.input_a);
  GraphNode* b = graph->GetNode(gemm.input_b);
  a->CheckLayout(AllLayouts);
  b->CheckLayout(AllLayouts);
  a->CheckDataType(FloatDataTypes);
  a->CheckSameDataType(b);
  GraphNode* c = nullptr;
  if (gemm.input_c != nullptr) {
    c = graph->GetNode(gemm.input_c);
    c->CheckLayout(AllLayouts);
    a->CheckSameDataType(c);
  }

  // The output has the data type of `a`, which b and c were checked to share. Its layout is chosen
  // from a and b only; c has no say in it.
  auto params = MakeParams<GemmParams>(desc->op_name, a->GetDataType(), GetWiderLayout(a, b));
  params.alpha = gemm.alpha;
  params.beta = gemm.beta;
  // The description holds these flags as numbers, and any nonzero value, 2 as well as 1, counts as
  // true.
  params.trans_a = gemm.trans_a != 0;
  params.trans_b = gemm.trans_b != 0;
  return AddToGraph(graph, std::move(params), {a, b, c});
}

// The output is UINT8 whatever floating-point type comes in, so MakeParams is given the type
// explicitly instead of copying the input's. The scale must have the input's type, while the zero
// point must already have the output's.
GraphNode* CreateQuantizeLinearOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = graph->GetNode(desc->as.quantize_linear.input);
  GraphNode* scale = graph->GetNode(desc->as.quantize_linear.scale);
  GraphNode* zero_point = graph->GetNode(desc->as.quantize_linear.zero_point);
  const Layout layout = input->CheckLayout(AllLayouts);
  scale->CheckLayout(ScalarOrListLayouts);
  zero_point->CheckLayout(ScalarOrListLayouts);
  input->CheckDataType(FloatDataTypes);
  zero_point->CheckDataType({OBX_DTYPE_UINT8});
  input->CheckSameDataType(scale);
  return AddToGraph(graph, MakeParams<QuantizeLinearParams>(desc->op_name, OBX_DTYPE_UINT8, layout),
                    {input, scale, zero_point});
}

// Pairs each kind with the function that builds it. A new creator in this file needs a row here to
// be listed by LayerCreators.
constexpr CreatorRow kRows[] = {
    {OBX_OP_BATCH_NORM, CreateBatchNormOp},
    {OBX_OP_BIAS_ADD, CreateBiasAddOp},
    {OBX_OP_GEMM, CreateGemmOp},
    {OBX_OP_QUANTIZE_LINEAR, CreateQuantizeLinearOp},
};

}  // namespace

CreatorRows LayerCreators() { return kRows; }

}  // namespace OBX
