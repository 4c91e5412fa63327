#pragma once

#include <cstdint>
#include <memory>

#include "graph/graph.h"

namespace OBX {

// A graph of copies of the head's operations and then the tail's, in which the operation named
// head_outputs[i] takes the place of the tail's operation tail_inputs[i].
std::unique_ptr<Graph> ConnectGraphs(const Graph& head, const Graph& tail, uint64_t num_connections,
                                     const char* const* head_outputs,
                                     const char* const* tail_inputs);

}  // namespace OBX
