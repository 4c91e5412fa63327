/*
 * Loads ONNX models, binary or text, from a file or from memory. Each loader parses into a local
 * model and hands it to ImportOnnxGraph, which adds the graph's inputs and then walks the nodes.
 * The model lives until the walk is over.
 */
#include "import/onnx/loaders.h"

#include "import/onnx/graph_inputs.h"
#include "import/onnx/model_info.h"
#include "import/onnx/onnx_importer.h"
#include "import/protobuf_source.h"

namespace OBX {
namespace {

std::unique_ptr<Graph> ImportOnnxGraph(onnx::ModelProto& model) {
  OnnxImporter importer(model);
  LogModelInfo(model);
  // The Placeholders must exist before the walk, because nodes refer to them by name.
  PrepareGraphInputs(importer, model.graph());
  return importer.Walk();
}

}  // namespace

std::unique_ptr<Graph> LoadOnnxBinaryFile(const PathChar* path) {
  onnx::ModelProto model;
  ParseBinaryFile(model, path);
  return ImportOnnxGraph(model);
}

std::unique_ptr<Graph> LoadOnnxTextFile(const PathChar* path) {
  onnx::ModelProto model;
  ParseTextFile(model, path);
  return ImportOnnxGraph(model);
}

std::unique_ptr<Graph> LoadOnnxBinaryBuffer(const void* data, uint64_t size) {
  onnx::ModelProto model;
  ParseBinaryBuffer(model, data, size);
  return ImportOnnxGraph(model);
}

std::unique_ptr<Graph> LoadOnnxTextBuffer(const void* data, uint64_t size) {
  onnx::ModelProto model;
  ParseTextBuffer(model, {static_cast<const char*>(data), size});
  return ImportOnnxGraph(model);
}

}  // namespace OBX
