// Graphs of the one JModel operation, which carries a compiled model to the backend.
#pragma once

#include <cstdint>
#include <memory>

#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

std::unique_ptr<Graph> LoadJModelFile(const PathChar* path);
std::unique_ptr<Graph> LoadQModelFile(const PathChar* path);

// These graphs refer to the caller's bytes.
std::unique_ptr<Graph> LoadJModelBuffer(const void* data, uint64_t size);
std::unique_ptr<Graph> LoadQModelBuffer(const void* data, uint64_t size);

}  // namespace OBX
