// The kinds that bring tensors into a graph, hold its state, or reach an operation's other ports.
#include "graph/creators/creator.h"
#include "ops/tensor_desc.h"

namespace OBX {
namespace {

// Applies to constants only; placeholders are held to DefaultDataTypes.
constexpr DataTypeSet kConstDataTypes = {OBX_DTYPE_FLOAT32, OBX_DTYPE_FLOAT16, OBX_DTYPE_INT32,
                                         OBX_DTYPE_INT16,   OBX_DTYPE_INT8,    OBX_DTYPE_UINT32,
                                         OBX_DTYPE_UINT16,  OBX_DTYPE_UINT8};

// Builds the record from the description's tensor info, as there is no input to copy from. The
// dimensions are copied out, because `dims` is only a view.
template <typename X>
X MakeSourceParams(const OpDesc* desc, const TensorInfo& info) {
  auto params = MakeParams<X>(desc->op_name, info.data_type, info.layout);
  const std::span<const uint32_t> dims = GetDims(info);
  params.dims.assign(dims.begin(), dims.end());
  return params;
}

// A source has no input, so its own output is checked; the graph's refusals come first.
GraphNode* AddSource(Graph* graph, std::unique_ptr<AbstractOp> op, DataTypeSet data_types) {
  // AddOperation repeats this check. Calling it here as well decides which error is reported: an
  // undefined layout gives the graph's OBX_ERROR_INTERNAL, not the failure of CheckLayout below.
  graph->CheckNewOperation(*op);
  // A temporary node, needed because the checks are methods of GraphNode. It owns the operation
  // until the move below, so a failed check destroys both.
  GraphNode source{{}, std::move(op)};
  source.CheckLayout(AllLayouts);
  source.CheckDataType(data_types);
  return graph->AddOperation({}, std::move(source.op));
}

// Unlike a constant, a placeholder may have unspecified dimensions, since its element count is not
// tested.
GraphNode* CreatePlaceholderOp(Graph* graph, const OpDesc* desc) {
  auto params = MakeSourceParams<PlaceholderParams>(desc, desc->as.placeholder.tensor_info);
  return AddSource(graph, MakeOp(std::move(params)), DefaultDataTypes);
}

GraphNode* CreateConstOp(Graph* graph, const OpDesc* desc) {
  const auto& [info, data] = desc->as.constant;
  // One zero dimension is enough to make the product zero: 2 x 0 x 3 has no elements.
  if (GetElementCount(info) == 0) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Shape has unspecified dimensions: " << info;
  }
  auto params = MakeSourceParams<ConstParams>(desc, info);
  // The caller's buffer must hold GetByteSize(info) bytes. Null data is accepted and leaves the
  // record's data empty, which GetOperationDesc later reports as a null pointer.
  if (data != nullptr) params.data = CopyBytes(data, GetByteSize(info));
  return AddSource(graph, MakeOp(std::move(params)), kConstDataTypes);
}

// The output's data type comes from the value, but its layout has to come from the description:
// the shape input is just a list and the value a scalar.
GraphNode* CreateFillOp(Graph* graph, const OpDesc* desc) {
  const FillOpDesc& fill = desc->as.fill;
  GraphNode* shape = graph->GetNode(fill.shape);
  GraphNode* value = graph->GetNode(fill.value);
  shape->CheckLayout({OBX_LAYOUT_C});
  value->CheckLayout({OBX_LAYOUT_SCALAR});
  shape->CheckDataType({OBX_DTYPE_INT32});
  const DataType data_type = value->GetDataType();
  if (data_type == OBX_DTYPE_INT32) throw BadParameter("value.dtype", data_type);
  return AddToGraph(graph, MakeParams<FillParams>(desc->op_name, data_type, fill.output_layout),
                    {shape, value});
}

GraphNode* CreateVariableOp(Graph* graph, const OpDesc* desc) {
  GraphNode* input = GetCheckedInput(graph, desc->as.unary.input);
  return AddToGraph(graph, MakeParamsLike<VariableParams>(desc, input), {input});
}

// Only the data types of target and value are compared, not their layouts. The output is modelled
// on the target.
GraphNode* CreateAssignOp(Graph* graph, const OpDesc* desc) {
  GraphNode* target = graph->GetNode(desc->as.assign.target);
  GraphNode* value = graph->GetNode(desc->as.assign.value);
  target->CheckLayout(AllLayouts);
  target->CheckDataType(DefaultDataTypes);
  target->CheckSameDataType(value);
  return AddToGraph(graph, MakeParamsLike<AssignParams>(desc, target), {target, value});
}

// The checks look at the producer's port 0, whichever port is named.
GraphNode* CreatePortOp(Graph* graph, const OpDesc* desc) {
  GraphNode* producer = GetCheckedInput(graph, desc->as.port.input);
  const auto port = static_cast<uint32_t>(desc->as.port.port);
  // Taken from the named port, as it can differ from port 0. Port 1 of a TopK on FLOAT32 input is
  // INT32, so MakeParamsLike would record the wrong type.
  auto params = MakeParams<PortParams>(desc->op_name, producer->op->GetOutputDataType(port),
                                       producer->op->GetOutputLayout(port));
  params.port = desc->as.port.port;
  return AddToGraph(graph, std::move(params), {producer});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_ASSIGN, CreateAssignOp}, {OBX_OP_CONST, CreateConstOp},
    {OBX_OP_FILL, CreateFillOp},     {OBX_OP_PLACEHOLDER, CreatePlaceholderOp},
    {OBX_OP_PORT, CreatePortOp},     {OBX_OP_VARIABLE, CreateVariableOp},
};

}  // namespace

CreatorRows SourceCreators() { return kRows; }

}  // namespace OBX
