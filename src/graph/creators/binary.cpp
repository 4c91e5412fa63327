// The element-wise kinds of two operands. Shapes and broadcasting are not examined.
#include "graph/creators/creator.h"

namespace OBX {
namespace {

template <typename X>
GraphNode* CreateBinaryOp(Graph* graph, const OpDesc* desc) {
  GraphNode* a = graph->GetNode(desc->as.binary.input_a);
  GraphNode* b = graph->GetNode(desc->as.binary.input_b);
  const Layout layout = GetWiderLayout(a, b);
  a->CheckLayout(AllLayouts);
  b->CheckLayout(AllLayouts);
  a->CheckDataType(DefaultDataTypes);
  const DataType data_type = a->CheckSameDataType(b);
  return AddToGraph(graph, MakeParams<X>(desc->op_name, data_type, layout), {a, b});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_ADD, CreateBinaryOp<AddParams>},
    {OBX_OP_AND, CreateBinaryOp<AndParams>},
    {OBX_OP_AVG, CreateBinaryOp<AvgParams>},
    {OBX_OP_DIV, CreateBinaryOp<DivParams>},
    {OBX_OP_EQUALS, CreateBinaryOp<EqualsParams>},
    {OBX_OP_GREATER, CreateBinaryOp<GreaterParams>},
    {OBX_OP_LESS, CreateBinaryOp<LessParams>},
    {OBX_OP_MAX, CreateBinaryOp<MaxParams>},
    {OBX_OP_MIN, CreateBinaryOp<MinParams>},
    {OBX_OP_MUL, CreateBinaryOp<MulParams>},
    {OBX_OP_OR, CreateBinaryOp<OrParams>},
    {OBX_OP_PARAMETRIC_RELU, CreateBinaryOp<PReluParams>},
    {OBX_OP_POW, CreateBinaryOp<PowParams>},
    {OBX_OP_SUB, CreateBinaryOp<SubParams>},
    {OBX_OP_XOR, CreateBinaryOp<XorParams>},
};

}  // namespace

CreatorRows BinaryCreators() { return kRows; }

}  // namespace OBX
