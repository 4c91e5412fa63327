#pragma once

#include <memory>

#include "pelora/mosk.h"
#include "pelora/qel.h"

namespace pelora {

// The runner behind Tarvex::create_graph_runner, which says what is required of the arguments.
std::unique_ptr<mosk::RunnerExt> CreateSoftwareRunner(qel::Subgraph* root, const qel::Attrs* attrs);

}  // namespace pelora
