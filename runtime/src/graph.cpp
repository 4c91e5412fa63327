/*
 * Loads a model from a file, a memory range or a string, and wraps its root in a graph. Each way
 * in refuses an oversized input before allocating, gathers the bytes in a vector and hands them to
 * Load, which parses them and reports malformed content as a null pointer.
 */
#include <filesystem>
#include <fstream>
#include <system_error>

#include "pelora/qel.h"
#include "qmodel_reader.h"
#include "validation.h"

namespace qel {
namespace {

class LoadedGraph final : public Graph {
 public:
  explicit LoadedGraph(const std::vector<uint8_t>& bytes) : root_(pelora::ReadQmodel(bytes)) {}

  // Null when the model has no root, which still counts as a successful load.
  Subgraph* root_subgraph() override { return root_.get(); }

 private:
  std::unique_ptr<pelora::RootSubgraph> root_;
};

std::unique_ptr<Graph> Load(const std::vector<uint8_t>& bytes) {
  try {
    // Other exceptions, such as std::bad_alloc, pass through to the caller.
    return std::make_unique<LoadedGraph>(bytes);
  } catch (const pelora::MalformedModel&) {
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<Graph> Graph::deserialize(const std::string& path) {
  // A char8_t string is taken as UTF-8, where a plain one would be read in the platform's narrow
  // encoding.
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  // This also turns away directories, pipes and devices, where reading might never end.
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size >= pelora::kQmodelSizeLimit) return nullptr;

  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // The stream has failed if the file could not be opened or has shrunk since its size was taken.
  return stream ? Load(bytes) : nullptr;
}

std::unique_ptr<Graph> Graph::deserialize_from_memory(const void* data, uint64_t size) {
  if (data == nullptr || size >= pelora::kQmodelSizeLimit) return nullptr;
  const auto* first = static_cast<const uint8_t*>(data);
  return Load(std::vector<uint8_t>(first, first + size));
}

std::unique_ptr<Graph> Graph::deserialize_from_string(const std::string& bytes) {
  return deserialize_from_memory(bytes.data(), bytes.size());
}

}  // namespace qel
