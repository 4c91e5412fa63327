#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/importer.h"
#include "import/onnx/schema.h"
#include "import/onnx/tensors.h"

namespace OBX {

// A graph's initializers by name; of several with one name the first counts. Each gives up its
// elements once its Const exists, so that the weights are never in memory twice.
class Initializers {
 public:
  explicit Initializers(onnx::GraphProto& graph);

  bool Has(std::string_view name) const { return by_name_.contains(name); }

  // Makes a Const of each initializer that the node names, in the model's order of initializers,
  // unless the graph has an operation of that name.
  void Materialize(Importer& importer, const onnx::NodeProto& node, bool allow_empty);

  // Whether or not it has a Const. Fails if there is no such initializer.
  const TensorHead& ReadHead(std::string_view name, const onnx::NodeProto& node, bool allow_empty);

 private:
  struct Initializer {
    ConvertedTensor Convert(const onnx::NodeProto& node, bool allow_empty);

    onnx::TensorProto* tensor;
    std::optional<TensorHead> head;  // Outlives the elements, and saves converting them again.
  };

  Initializer* FindInitializer(std::string_view name);

  std::vector<Initializer> initializers_;
  std::unordered_map<std::string_view, size_t> by_name_;
};

}  // namespace OBX
