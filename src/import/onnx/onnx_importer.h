#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/importer.h"
#include "import/onnx/attributes.h"
#include "import/onnx/initializers.h"
#include "import/onnx/schema.h"

namespace OBX {

// The import of one ONNX model, as a converter sees it: the current node and its inputs.
class OnnxImporter final : public Importer {
 public:
  // The model must outlive the importer, and loses its initializers' elements to it.
  explicit OnnxImporter(onnx::ModelProto& model);

  const onnx::NodeProto& GetNode() const { return model_.graph().node(GetCursor()); }

  // That of the first operator set, whatever its domain, or 0 if there is none.
  int64_t GetOpsetVersion() const;

  Initializers& GetInitializers() { return initializers_; }

  // Until a node has done this, an initializer cannot be resolved as an input. Only a node that
  // allows empty initializers here may resolve one that has no data, whoever made its Const.
  void MaterializeInitializers(bool allow_empty = false);

  // The start of the initializer that the node's input of this index must name.
  const TensorHead& ReadInitializerInput(int index, bool allow_empty = false);

  // A name of the form "producer:port" gets a Port operation on "producer:0".
  GraphNode* ResolveInput(const std::string& name);

  // All of the node's inputs: any number of them, as many as expected, or exactly one.
  std::vector<GraphNode*> ResolveInputs();
  std::vector<GraphNode*> ResolveInputs(size_t expected);
  GraphNode* ResolveOnlyInput() { return ResolveInputs(1).front(); }

 private:
  int ConvertNode() override;
  std::string DescribeNode() const override;

  const std::string& NodeOutputName() const;
  void AddCustomOp(OpType type);

  const onnx::ModelProto& model_;
  Initializers initializers_;
  bool empty_inputs_allowed_ = false;  // For the current node.
};

}  // namespace OBX
