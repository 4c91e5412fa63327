#include "backend/load_graph.h"

#include <filesystem>
#include <string_view>

#include "backend/jmodel_loaders.h"
#include "diagnostics/exception.h"
#include "import/onnx/loaders.h"
#include "import/tf/loaders.h"
#include "platform/files.h"

namespace OBX {
namespace {

struct FileLoader {
  std::string_view extension;
  std::unique_ptr<Graph> (*load)(const PathChar* path);
};

constexpr FileLoader GraphLoaderTable[] = {
    {".pb", LoadTfBinaryFile},      {".pbtxt", LoadTfTextFile},  {".onnx", LoadOnnxBinaryFile},
    {".onnxtxt", LoadOnnxTextFile}, {".jmodel", LoadJModelFile}, {".qmodel", LoadQModelFile},
    {".dll", LoadQModelFile},
};

struct BufferLoader {
  GraphFormat format;
  std::unique_ptr<Graph> (*load)(const void* data, uint64_t size);
};

constexpr BufferLoader BufferLoaderTable[] = {
    {OBX_GRAPH_FORMAT_TF_BUFFER, LoadTfBinaryBuffer},
    {OBX_GRAPH_FORMAT_TF_TEXT, LoadTfTextBuffer},
    {OBX_GRAPH_FORMAT_ONNX_BUFFER, LoadOnnxBinaryBuffer},
    {OBX_GRAPH_FORMAT_ONNX_TEXT, LoadOnnxTextBuffer},
    {OBX_GRAPH_FORMAT_JMODEL_BUFFER, LoadJModelBuffer},
    {OBX_GRAPH_FORMAT_QMODEL_BUFFER, LoadQModelBuffer},
};

}  // namespace

std::unique_ptr<Graph> LoadGraphFromFile(const PathChar* path) {
  const std::filesystem::path file = platform::ToNativePath(path);
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(file, ignored);
  // Only a regular file is read: opening a pipe, say, may wait for a writer that never comes.
  if (!std::filesystem::is_regular_file(status)) {
    throw Exception(OBX_ERROR_FILE_NOT_FOUND) << "Model file not found: " << path;
  }
  const std::filesystem::path extension = platform::GetExtension(file);
  for (const FileLoader& loader : GraphLoaderTable) {
    if (extension == loader.extension) return loader.load(path);
  }
  throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Unsupported file type: " << path;
}

std::unique_ptr<Graph> LoadGraphFromBuffer(uint64_t size, const void* data, GraphFormat format) {
  for (const BufferLoader& loader : BufferLoaderTable) {
    if (format == loader.format) return loader.load(data, size);
  }
  throw Exception(OBX_ERROR_INTERNAL)
      << "Unsupported buffer type: " << static_cast<int32_t>(format);
}

}  // namespace OBX
