#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "diagnostics/exception.h"
#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

// A description whose per-kind block is all zero. It points at the name.
inline OpDesc MakeOpDesc(OpType type, const std::string& name) { return {type, name.c_str(), {}}; }
OpDesc MakeOpDesc(OpType type, std::string&& name) = delete;

// One import: the graph that it builds, and all of the building that does not depend on how the
// source format spells a node.
class Importer {
 public:
  Importer(const Importer&) = delete;
  Importer& operator=(const Importer&) = delete;

  // Converts the source nodes in order, and hands the graph over.
  std::unique_ptr<Graph> Walk();

  Graph* GetGraph() { return graph_.get(); }

  // Creates an operation just as an application would.
  GraphNode* CreateAndRecord(const OpDesc& desc);

  GraphNode* AddPlaceholder(const std::string& name, const TensorInfo& info);

  // Empty bytes give a Const without data; fewer than the shape needs fail with
  // OBX_ERROR_BAD_MODEL.
  GraphNode* AddConst(const std::string& name, const TensorInfo& info,
                      std::span<const std::byte> bytes);

  // A Const of layout C.
  GraphNode* AddInt32Const(const std::string& name, std::span<const int32_t> values);

  // From now on, a node that names `from` as its input gets `to`.
  void ForwardNode(const GraphNode* from, GraphNode* to) { forward_[from] = to; }

  // The node that stands for an operation's name, as an input of the current source node.
  GraphNode* ResolveName(std::string_view name);

  // Says that the current source node has absorbed or dropped this resolved input. The constant is
  // left out of the result, unless some other source node, earlier or later, uses it.
  void FoldConstant(GraphNode* constant);

 protected:
  // Refuses a source without nodes.
  explicit Importer(int node_count);
  ~Importer() = default;

  // The index of the current source node, and how many are left with it.
  int GetCursor() const { return cursor_; }
  int GetRemaining() const { return node_count_ - cursor_; }

  // Converts the current source node, and returns how many it consumed: at least that one.
  virtual int ConvertNode() = 0;

  // The current source node's name, a colon and its type, for the front of a failure's message.
  virtual std::string DescribeNode() const = 0;

  // Whether an input's name asks for a Port operation that does not exist yet.
  bool NeedsPort(std::string_view name) const;

  // Adds that operation; the port is the number after the first colon in its name.
  GraphNode* AddPort(const std::string& name, const GraphNode* producer);

  bool IsFolded(GraphNode* node) const { return folded_.contains(node); }

  // Removes a folded constant before the walk ends, unless a source node so far uses it. The caller
  // must know that no later one does.
  void DropIfUnused(GraphNode* constant);

  GraphNode* AddCustomOperation(OpType type, const std::string& name,
                                std::span<GraphNode* const> inputs);

 private:
  int ConvertAndWrapFailure();
  void SettleInputs();

  std::unique_ptr<Graph> graph_ = std::make_unique<Graph>();
  int node_count_;
  int cursor_ = 0;

  // Holds only the nodes that do not stand for themselves.
  std::unordered_map<const GraphNode*, GraphNode*> forward_;

  std::vector<GraphNode*> current_inputs_;  // One entry for each use that is not folded.
  std::unordered_set<GraphNode*> folded_;
  std::unordered_set<const GraphNode*> read_;  // Used for their values only, and so not consumed.
};

std::vector<OperationHandle> ToHandles(std::span<GraphNode* const> nodes);

// The refusals that both formats word alike.
Exception OpNotImplemented(std::string_view op_type);
Exception UnexpectedCustomAttributes(std::span<const std::string_view> names);
Exception AttributeNotFound(Status status, std::string_view name);

template <typename Names>
Exception WrongInputCount(Status status, size_t expected, const Names& names) {
  return Exception(status) << "Expected " << expected << " inputs, got " << names.size() << ": "
                           << Join(names);
}

}  // namespace OBX
