/*
 * Copies one operation by finding its type in a table of Clone instances, one for each listed
 * parameter type. A type outside the table is cloned through CustomParams if IsGraphOpType accepts
 * it, and otherwise adds nothing.
 */
#include "connect/clone_operation.h"

#include <utility>
#include <vector>

#include "graph/add_to_graph.h"
#include "ops/op_kinds.h"
#include "ops/op_type_registry.h"

namespace OBX {
namespace {

using OpCloner = void (*)(Graph* target, const AbstractOp& source);

template <typename X>
void Clone(Graph* target, const AbstractOp& source) {
  // A copy, because it is moved into the target while the source graph stays intact.
  X params = source.GetParamsAs<X>();
  std::vector<GraphNode*> producers;
  params.ForEachInput(
      [&](const Tensor* input) { producers.push_back(target->GetOperationByTensor(input)); });
  AddToGraph(target, std::move(params), std::move(producers), source.GetType());
}

struct ClonerRow {
  OpType type;
  OpCloner clone;
};

constexpr auto OpClonerTable = MakeKindTable([]<typename X>(OpKind<X>) {
  return ClonerRow{X::kOpType, Clone<X>};
});

constexpr OpCloner CloneCustomOperation = Clone<CustomParams>;

}  // namespace

void CloneOperation(Graph* target, const GraphNode& source) {
  const OpType type = source.op->GetType();
  if (const ClonerRow* row = FindKind(OpClonerTable, type)) {
    row->clone(target, *source.op);
  } else if (IsGraphOpType(type)) {
    CloneCustomOperation(target, *source.op);
  }
}

}  // namespace OBX
