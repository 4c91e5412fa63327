#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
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

  bool Has(std::string_view name) const { return Find(name).has_value(); }

  // Makes a Const of each initializer that the node names, in the model's order of initializers,
  // unless the graph has an operation of that name.
  void Materialize(Importer& importer, const onnx::NodeProto& node, bool allow_empty);

  // Whether the operation of that name is a Const made of an initializer without data.
  bool HasEmptyConst(std::string_view name) const;

  // Whether or not it has a Const. Fails if there is no such initializer.
  const TensorHead& ReadHead(std::string_view name, const onnx::NodeProto& node, bool allow_empty);

 private:
  struct Initializer {
    ConvertedTensor Convert(const onnx::NodeProto& node, bool allow_empty);

    onnx::TensorProto* tensor;
    std::optional<TensorHead> head;  // Outlives the elements, and saves converting them again.
    bool has_const = false;
  };

  // An initializer's position and the hash of its name.
  struct Slot {
    size_t hash = 0;  // 0 in an empty slot, and only there.
    size_t position = 0;
  };

  // The position of the first initializer of the name.
  std::optional<size_t> Find(std::string_view name) const;

  std::vector<Initializer> initializers_;

  // Every input name of every node is looked up here, most of them in vain. One flat array, probed
  // linearly and at most half full, answers that from a single cache line, where a node-based map
  // costs a miss for each node it visits.
  std::vector<Slot> slots_;
};

}  // namespace OBX
