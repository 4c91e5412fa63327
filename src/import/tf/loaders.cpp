/*
 * Parses a GraphDef, binary or text, from a file or from memory, and walks it into a Graph. The
 * four entry points differ only in the parse function and source that they hand to one shared
 * template.
 */
#include "import/tf/loaders.h"

#include <google/protobuf/arena.h>

#include "import/protobuf_source.h"
#include "import/tf/tf_importer.h"

namespace OBX {
namespace {

// Source is deduced from the parser and from the arguments, and the two must match exactly, which
// is why LoadTfTextBuffer makes the string_view itself.
template <typename... Source>
std::unique_ptr<Graph> ImportTfGraph(void (*parse)(google::protobuf::Message&, Source...),
                                     Source... source) {
  // A node is a dozen small objects. Freeing them one by one would cost more than converting it.
  google::protobuf::Arena arena;
  auto& graph_def = *google::protobuf::Arena::CreateMessage<tensorflow::GraphDef>(&arena);
  parse(graph_def, source...);
  // The message dies with the arena on return, so the graph must not point into it.
  return tf::TfImporter(graph_def).Walk();
}

}  // namespace

std::unique_ptr<Graph> LoadTfBinaryFile(const PathChar* path) {
  return ImportTfGraph(ParseBinaryFile, path);
}

std::unique_ptr<Graph> LoadTfTextFile(const PathChar* path) {
  return ImportTfGraph(ParseTextFile, path);
}

std::unique_ptr<Graph> LoadTfBinaryBuffer(const void* data, uint64_t size) {
  return ImportTfGraph(ParseBinaryBuffer, data, size);
}

std::unique_ptr<Graph> LoadTfTextBuffer(const void* data, uint64_t size) {
  return ImportTfGraph(ParseTextBuffer, std::string_view(static_cast<const char*>(data), size));
}

}  // namespace OBX
