#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pelora/tarvex.h"
#include "support/qmodel_builder.h"

namespace qtest {

inline std::unique_ptr<qel::Graph> Load(const std::vector<uint8_t>& bytes) {
  return qel::Graph::deserialize_from_memory(bytes.data(), bytes.size());
}

// Sets the attributes that the builder's models need in order to run.
inline qel::Subgraph* Prepare(qel::Graph& graph) {
  qel::Subgraph* root = graph.root_subgraph();
  root->set_attribute("runner", std::map<std::string, std::string>{{"run", "libtarvex.so"}});
  for (qel::Subgraph* child : root->children()) {
    child->set_attribute("kernel",
                         child->name() == "subgraph_pad" ? "PadKernelRunner" : "HvuKernelRunner");
  }
  return root;
}

// The runner outlives both its graph and the graph's bytes.
inline std::unique_ptr<mosk::RunnerExt> MakeRunner(const Model& model) {
  const auto graph = Load(Serialize(model));
  if (!graph) throw std::runtime_error("The model was refused");
  return Tarvex::create_graph_runner(Prepare(*graph), nullptr, false);
}

template <typename T>
std::vector<T> Contents(const mosk::TensorBuffer* buffer) {
  const auto data = buffer->data({});
  std::vector<T> values(data.size / sizeof(T));
  std::memcpy(values.data(), data.address, data.size);
  return values;
}

template <typename T>
void Fill(mosk::TensorBuffer* buffer, const std::vector<T>& values) {
  std::memcpy(buffer->data({}).address, values.data(), values.size() * sizeof(T));
}

}  // namespace qtest
