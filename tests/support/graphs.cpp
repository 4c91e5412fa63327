/*
 * Describes the contents of a graph as text and lists. The listings go through the C interface,
 * while the summaries read the nodes and their records directly. Summary takes the inputs from the
 * record, the source it prints, and compares them with the node's edges, so a graph in which the
 * two disagree fails the test that asks for a line.
 */
#include "support/graphs.h"

#include <gtest/gtest.h>

#include "ops/op_kinds.h"
#include "ops/op_names.h"
#include "support/outcome.h"

namespace OBX::test {
namespace {

using Inputs = std::vector<const Tensor*>;

// Visits a copy of the record, which leaves the one in the graph untouched. Inputs that are not
// given come along as null.
template <typename X>
Inputs InputsAs(const AbstractOp& op) {
  Inputs inputs;
  X(op.GetParamsAs<X>()).ForEachInput([&](const Tensor* input) { inputs.push_back(input); });
  return inputs;
}

Inputs InputsOf(const AbstractOp& op) {
  struct Row {
    OpType type;
    Inputs (*get)(const AbstractOp&);
  };
  static constexpr auto kRows = MakeKindTable([]<typename X>(OpKind<X>) {
    return Row{X::kOpType, InputsAs<X>};
  });
  if (const Row* row = FindKind(kRows, op.GetType())) return row->get(op);
  // A JMODEL operation has no row in this table and must not be read as CustomParams, so it is
  // sorted out first.
  return op.GetType() == OBX_OP_JMODEL ? Inputs() : InputsAs<CustomParams>(op);
}

// The outputs of an operation lie in one array, so the distance from output 0 is the port number.
// The second output of TopK gives "TopK#1".
std::string PortName(const AbstractTensor* port) {
  const auto index = port - port->owner->GetOutput(0);
  return port->owner->GetName() + (index == 0 ? "" : Text("#", index));
}

Names ListNames(Status (*list)(GraphHandle, NameList*), GraphHandle graph) {
  NameList names{};
  EXPECT_EQ(Call(list(graph, &names)), Ok());
  return {names.items, names.items + names.count};
}

}  // namespace

Names InputNames(GraphHandle graph) { return ListNames(obxGetGraphInputNames, graph); }

Names OutputNames(GraphHandle graph) { return ListNames(obxGetGraphOutputNames, graph); }

std::vector<OperationHandle> Operations(GraphHandle graph) {
  OperationList ops{};
  EXPECT_EQ(Call(obxGetGraphOperations(graph, &ops)), Ok());
  return {ops.items, ops.items + ops.count};
}

std::string Summary(const GraphNode& node) {
  Names inputs;
  std::vector<const AbstractOp*> producers;
  for (const Tensor* input : InputsOf(*node.op)) {
    inputs.push_back(input != nullptr ? PortName(AsAbstractTensor(input)) : "-");
    if (input != nullptr) producers.push_back(AsAbstractTensor(input)->owner);
  }
  std::vector<const AbstractOp*> edges;
  for (const GraphNode* input : node.inputs) edges.push_back(input->op.get());
  // Edges leave out the missing inputs but keep order and repeats: for inputs c, d, c there have
  // to be three edges.
  EXPECT_EQ(edges, producers) << node.GetName();

  Names outputs;
  for (uint32_t port = 0; port < node.op->GetParams()->output_layouts.size(); ++port) {
    outputs.push_back(Text(node.op->GetOutputDataType(port), " ", node.op->GetOutputLayout(port)));
  }
  return Text(node.GetName(), " = ", node.op->GetType(), "(", Join(inputs), ") -> ", Join(outputs));
}

// The result of the lookup is dereferenced at once, so the name has to be in the graph.
std::string Summary(GraphHandle graph, const std::string& name) {
  return Summary(*CheckGraphHandle(graph)->GetOperation(name));
}

std::vector<std::string> Summaries(GraphHandle graph) {
  std::vector<std::string> lines;
  for (const GraphNode& node : CheckGraphHandle(graph)->GetNodes()) lines.push_back(Summary(node));
  return lines;
}

}  // namespace OBX::test
