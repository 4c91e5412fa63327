#pragma once

#include <cstdint>
#include <memory>

#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

// Chooses the loader by the file's extension, which is case-sensitive.
std::unique_ptr<Graph> LoadGraphFromFile(const PathChar* path);

std::unique_ptr<Graph> LoadGraphFromBuffer(uint64_t size, const void* data, GraphFormat format);

}  // namespace OBX
