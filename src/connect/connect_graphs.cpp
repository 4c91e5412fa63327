#include "connect/connect_graphs.h"

#include <string_view>
#include <unordered_map>

#include "connect/clone_operation.h"
#include "diagnostics/checks.h"

namespace OBX {

std::unique_ptr<Graph> ConnectGraphs(const Graph& head, const Graph& tail, uint64_t num_connections,
                                     const char* const* head_outputs,
                                     const char* const* tail_inputs) {
  // Of two pairs with the same tail input, the first counts.
  std::unordered_map<std::string_view, std::string_view> stand_ins;
  for (uint64_t i = 0; i < num_connections; ++i) {
    CheckNotNull(head_outputs[i], "head_outputs", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(tail_inputs[i], "tail_inputs", OBX_ERROR_BAD_PARAMETER);
    stand_ins.emplace(tail_inputs[i], head_outputs[i]);
  }

  auto connected = std::make_unique<Graph>();
  for (const GraphNode& node : head.GetNodes()) CloneOperation(connected.get(), node);
  for (const GraphNode& node : tail.GetNodes()) {
    const auto stand_in = stand_ins.find(node.GetName());
    if (stand_in == stand_ins.end()) {
      CloneOperation(connected.get(), node);
    } else {
      // The tail input's consumers come later, and look for it under this key first.
      connected->RenameOperation(connected->GetOperation(stand_in->second),
                                 MakeAliasKey(connected.get(), node.GetName()));
    }
  }
  return connected;
}

}  // namespace OBX
