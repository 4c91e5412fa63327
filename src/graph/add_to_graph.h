// The last step of making an operation: its record, its edges and its node, all at once.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "graph/graph.h"
#include "ops/make_op.h"

namespace OBX {

// A record of one output, whose inputs are not yet set.
template <typename X>
X MakeParams(const char* name, DataType data_type, Layout layout) {
  X params;
  params.name = name;
  params.output_data_types = {data_type};
  params.output_layouts = {layout};
  return params;
}

// Points the record's input fields at the producers' ports, makes the operation and adds it.
// `producers` has an entry for each field in order, null for an optional input that is not given.
template <typename X>
GraphNode* AddToGraph(Graph* graph, X params, std::vector<GraphNode*> producers,
                      OpType type = X::kOpType) {
  uint32_t port = 0;
  if constexpr (std::is_same_v<X, PortParams>) port = static_cast<uint32_t>(params.port);

  params.ForEachInput([port, next = producers.begin()](const Tensor*& input) mutable {
    const GraphNode* producer = *next++;
    input = producer != nullptr ? producer->op->GetOutput(port) : nullptr;
  });
  std::erase(producers, nullptr);

  if constexpr (std::is_same_v<X, CustomParams>) {
    return graph->AddOperation(std::move(producers), MakeCustomOp(std::move(params), type));
  } else {
    return graph->AddOperation(std::move(producers), MakeOp(std::move(params)));
  }
}

}  // namespace OBX
