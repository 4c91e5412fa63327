#include "graph/creators/creator.h"

#include "ops/layouts.h"

namespace OBX {

GraphNode* GetCheckedInput(const Graph* graph, OperationHandle handle, LayoutSet layouts,
                           DataTypeSet data_types) {
  GraphNode* input = graph->GetNode(handle);
  input->CheckLayout(layouts);
  input->CheckDataType(data_types);
  return input;
}

std::vector<GraphNode*> AddInputs(const Graph* graph, const OperationHandle* inputs,
                                  uint64_t num_inputs) {
  if (num_inputs > 0) CheckNotNull(inputs, "inputs", OBX_ERROR_BAD_PARAMETER);
  std::vector<GraphNode*> nodes;
  for (uint64_t i = 0; i < num_inputs; ++i) {
    nodes.push_back(graph->GetNode(inputs[i]));
    nodes.back()->op->GetOutput(0);  // Refused now, before a later handle can be.
  }
  return nodes;
}

std::vector<uint32_t> NormalizeAxes(std::span<const int32_t> axes, uint64_t num_axes, size_t rank) {
  if (num_axes > axes.size()) {
    throw BadParameter("num_axes", num_axes) << ", expected at most: " << axes.size();
  }
  std::vector<uint32_t> normalized;
  normalized.reserve(num_axes);
  for (const int32_t axis : axes.first(num_axes)) {
    normalized.push_back(static_cast<uint32_t>(NormalizeAxis(axis, rank)));
  }
  return normalized;
}

Layout GetWiderLayout(const GraphNode* a, const GraphNode* b) {
  const Layout layout_a = a->GetLayout();
  const Layout layout_b = b->GetLayout();
  return GetLayoutRank(layout_a) > GetLayoutRank(layout_b) ? layout_a : layout_b;
}

std::vector<uint8_t> CopyBytes(const void* data, uint64_t size) {
  std::vector<uint8_t> bytes;
  bytes.reserve(size);  // An absurd size fails here, before an end pointer is formed from it.
  const auto* first = static_cast<const uint8_t*>(data);
  bytes.assign(first, first + size);
  return bytes;
}

}  // namespace OBX
