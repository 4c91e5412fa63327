#pragma once

#include "graph/graph.h"

namespace OBX {

// Adds a copy of another graph's operation to `target`, with the copies of its producers as its
// inputs. Nothing is checked or computed anew, and no callback runs. The JModel operation and
// operations of types that are no longer registered are left out.
void CloneOperation(Graph* target, const GraphNode& source);

}  // namespace OBX
