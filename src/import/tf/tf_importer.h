#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/importer.h"
#include "import/tf/schema.h"

namespace OBX::tf {

// The per-kind block of a description.
using OpBlock = decltype(OpDesc::as);

// The import of one GraphDef, which must outlive it. Its functions work on the current node.
class TfImporter final : public Importer {
 public:
  explicit TfImporter(const tensorflow::GraphDef& graph_def)
      : Importer(graph_def.node_size()), graph_def_(graph_def) {}

  const tensorflow::NodeDef& GetNode() const { return graph_def_.node(GetCursor()); }

  // The node after this one, which is then not converted by itself. Null at the end.
  const tensorflow::NodeDef* ConsumeNextNode();

  // The nodes that stand for the inputs, with a Port for each that is written "name:port".
  std::vector<GraphNode*> ResolveInputs(size_t expected);
  std::vector<OperationHandle> ResolveHandles(size_t expected) {
    return ToHandles(ResolveInputs(expected));
  }

  // Null, or a failure, for an absent attribute. A value that is read as another kind than it holds
  // gives that kind's zero.
  const tensorflow::AttrValue* FindAttribute(const std::string& name) const;
  const tensorflow::AttrValue& GetAttribute(const std::string& name) const;
  int32_t GetInt32Attribute(const std::string& name) const;

  // Creates the operation that carries the node's name.
  GraphNode* AddOperation(OpType type, const OpBlock& block) {
    return CreateAndRecord({type, GetNode().name().c_str(), block});
  }

  // Folds a resolved input, and removes it at once if no other node needs it, which frees its name.
  void AbsorbConstant(GraphNode* constant);

  // `name`, with a number after it if a folded constant that is still needed has that name.
  std::string AvoidFoldedName(const std::string& name);

 private:
  int ConvertNode() override;
  std::string DescribeNode() const override { return GetNode().name() + ":" + GetNode().op(); }

  void AddCustomOp(OpType type);
  bool IsUsedLater(std::string_view input);

  const tensorflow::GraphDef& graph_def_;
  int consumed_ = 0;  // By the running converter.

  // For each name that several nodes have as an input, the index of the last. Made when needed.
  std::optional<std::unordered_map<std::string_view, int>> last_users_;
};

// A control input counts like any other.
void CheckInputCount(const tensorflow::NodeDef& node, size_t expected);

}  // namespace OBX::tf
