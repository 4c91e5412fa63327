#pragma once

#include <string>
#include <vector>

#include "support/graph_builder.h"

namespace OBX::test {

// Adds operations of all built-in kinds, which read the float16 NCHW Placeholder "x". Returns the
// Summary that each of them should have, in their order.
std::vector<std::string> AddEveryKind(GraphBuilder& graph);

// The members that an operation's record holds beside its name, inputs and outputs.
std::string Attributes(const AbstractOp& op);

}  // namespace OBX::test
