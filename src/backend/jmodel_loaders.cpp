/*
 * Wraps a model from a file or from memory in a graph that holds a single operation. The JModel
 * loaders open a container first, while the QModel loaders only note the path or the buffer in the
 * parameters.
 */
#include "backend/jmodel_loaders.h"

#include <utility>

#include "backend/jmodel_params.h"
#include "diagnostics/checks.h"
#include "ops/make_op.h"

namespace OBX {
namespace {

std::unique_ptr<Graph> MakeModelGraph(JModelParams params) {
  auto graph = std::make_unique<Graph>();
  graph->AddOperation({}, MakeOp(std::move(params)));
  return graph;
}

// The arguments select the container's constructor: one path, or data with its size.
template <typename... Source>
std::unique_ptr<Graph> LoadContainer(Source... source) {
  JModelParams params;
  params.container = std::make_shared<jenta::obxJmodel::obxJmodel>(source...);
  return MakeModelGraph(std::move(params));
}

}  // namespace

std::unique_ptr<Graph> LoadJModelFile(const PathChar* path) { return LoadContainer(path); }

std::unique_ptr<Graph> LoadJModelBuffer(const void* data, uint64_t size) {
  return LoadContainer(data, size);
}

std::unique_ptr<Graph> LoadQModelFile(const PathChar* path) {
  JModelParams params;
  params.path = path;
  return MakeModelGraph(std::move(params));
}

std::unique_ptr<Graph> LoadQModelBuffer(const void* data, uint64_t size) {
  JModelParams params;
  params.model_data = data;
  // The size arrives as 64 bits, but size_t can be narrower.
  params.model_size = NarrowCast<size_t>(size);
  return MakeModelGraph(std::move(params));
}

}  // namespace OBX
