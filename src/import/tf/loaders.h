// The TensorFlow importer's entry points.
#pragma once

#include <cstdint>
#include <memory>

#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

std::unique_ptr<Graph> LoadTfBinaryFile(const PathChar* path);
std::unique_ptr<Graph> LoadTfTextFile(const PathChar* path);
std::unique_ptr<Graph> LoadTfBinaryBuffer(const void* data, uint64_t size);
// The text is bounded by `size`, in bytes, and so needs no terminating zero.
std::unique_ptr<Graph> LoadTfTextBuffer(const void* data, uint64_t size);

}  // namespace OBX
