#pragma once

#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

// Checks the description and adds its operation to the graph. A failure leaves the graph as it was.
GraphNode* CreateOperation(Graph* graph, const OpDesc* desc);

}  // namespace OBX
