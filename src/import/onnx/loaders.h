// The ONNX importer's entry points.
#pragma once

#include <cstdint>
#include <memory>

#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

// Each loader parses a whole model and returns a new graph that the caller owns.
std::unique_ptr<Graph> LoadOnnxBinaryFile(const PathChar* path);
std::unique_ptr<Graph> LoadOnnxTextFile(const PathChar* path);
// For both buffer loaders, size counts bytes.
std::unique_ptr<Graph> LoadOnnxBinaryBuffer(const void* data, uint64_t size);
std::unique_ptr<Graph> LoadOnnxTextBuffer(const void* data, uint64_t size);

}  // namespace OBX
