/*
 * Makes, loads, queries and releases graphs for C callers. The creating calls build the graph
 * under a unique_ptr and release it into the caller's handle only once it is complete, so a
 * failure on the way leaks nothing. That handle then owns the graph until obxReleaseGraph deletes
 * it.
 */
#include <memory>

#include "api/call_line.h"
#include "api/frame.h"
#include "backend/load_graph.h"
#include "diagnostics/checks.h"
#include "graph/graph.h"
#include "ombrix.h"

using namespace OBX;

Status obxCreateGraph(void* /*reserved*/, GraphHandle* graph) {
  return ApiCall([&] {
    LogCall("obxCreateGraph", Arg{"graph", graph});
    // Checked before the graph is allocated, so a null destination ends the call with nothing
    // made.
    CheckNotNull(graph, "graph", OBX_ERROR_BAD_PARAMETER);
    *graph = ToGraphHandle(std::make_unique<Graph>().release());
  });
}

Status obxLoadGraphFromFile(void* /*reserved*/, const PathChar* path, GraphHandle* graph) {
  return ApiCall([&] {
    // `graph` is logged as an address, since what it points to is not written until the load
    // succeeds.
    LogCall("obxLoadGraphFromFile", Arg{"path", path}, Arg{"graph", graph});
    CheckNotNull(path, "path", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(graph, "graph", OBX_ERROR_BAD_PARAMETER);
    *graph = ToGraphHandle(LoadGraphFromFile(path).release());
  });
}

Status obxLoadGraphFromBuffer(void* /*reserved*/, uint64_t size, const void* buffer,
                              GraphFormat format, GraphHandle* graph) {
  return ApiCall([&] {
    LogCall("obxLoadGraphFromBuffer", Arg{"size", size}, Arg{"buffer", buffer},
            Arg{"format", format}, Arg{"graph", graph});
    // The size is not tested here; it goes to the loader together with the buffer and the format.
    CheckNotNull(buffer, "buffer", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(graph, "graph", OBX_ERROR_BAD_PARAMETER);
    *graph = ToGraphHandle(LoadGraphFromBuffer(size, buffer, format).release());
  });
}

Status obxGetGraphInputNames(GraphHandle graph, NameList* names) {
  return ApiCall([&] {
    LogCall("obxGetGraphInputNames", Arg{"graph", graph}, Arg{"names", names});
    // The graph handle is resolved before `names` is checked, so with both bad the error is about
    // the handle.
    Graph* store = CheckGraphHandle(graph);
    CheckNotNull(names, "names", OBX_ERROR_BAD_PARAMETER);
    store->GetInputNames(names);
  });
}

Status obxGetGraphOutputNames(GraphHandle graph, NameList* names) {
  return ApiCall([&] {
    LogCall("obxGetGraphOutputNames", Arg{"graph", graph}, Arg{"names", names});
    Graph* store = CheckGraphHandle(graph);
    CheckNotNull(names, "names", OBX_ERROR_BAD_PARAMETER);
    store->GetOutputNames(names);
  });
}

Status obxGetGraphOperations(GraphHandle graph, OperationList* ops) {
  return ApiCall([&] {
    LogCall("obxGetGraphOperations", Arg{"graph", graph}, Arg{"ops", ops});
    Graph* store = CheckGraphHandle(graph);
    CheckNotNull(ops, "ops", OBX_ERROR_BAD_PARAMETER);
    store->GetOperations(ops);
  });
}

void obxReleaseGraph(GraphHandle graph) {
  ApiCallVoid([&] {
    LogRelease("obxReleaseGraph", Arg{"graph", graph});
    // There is no status to return, so a handle that the check rejects is reported only through
    // the last error.
    delete CheckGraphHandle(graph);
  });
}
