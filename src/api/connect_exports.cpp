/*
 * Joins two graphs into a new one behind a C interface. The body runs inside ApiCall, so an
 * exception becomes a status, and the caller ends up owning the result through a released pointer.
 */
#include "api/call_line.h"
#include "api/frame.h"
#include "connect/connect_graphs.h"
#include "diagnostics/checks.h"
#include "ombrix.h"

using namespace OBX;

Status obxConnectGraphs(GraphHandle head_graph, GraphHandle tail_graph, uint64_t num_connections,
                        const char* const* head_outputs, const char* const* tail_inputs,
                        GraphHandle* connected_graph) {
  return ApiCall([&] {
    // Runs before the null checks, so Pointee has to cope with a null `connected_graph`, which it
    // prints as NULL.
    LogCall("obxConnectGraphs", Arg{"head_graph", head_graph}, Arg{"tail_graph", tail_graph},
            Arg{"num_connections", num_connections}, Arg{"head_outputs", head_outputs},
            Arg{"tail_inputs", tail_inputs}, Arg{"connected_graph", Pointee{connected_graph}});
    CheckNotNull(num_connections, "num_connections", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(head_outputs, "head_outputs", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(tail_inputs, "tail_inputs", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(connected_graph, "connected_graph", OBX_ERROR_BAD_PARAMETER);
    const Graph* tail = CheckGraphHandle(tail_graph);
    // Both handles are resolved before ConnectGraphs is called.
    const Graph* head = CheckGraphHandle(head_graph);
    *connected_graph = ToGraphHandle(
        ConnectGraphs(*head, *tail, num_connections, head_outputs, tail_inputs).release());
  });
}
