#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_node.h"
#include "graph/name_index.h"
#include "ombrix.h"

namespace OBX {

// Operations under unique names, in the order in which they were added. An operation's inputs are
// in the graph before it, so that order is topological. A failure changes nothing.
class Graph {
 public:
  Graph() = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // Refuses what AddOperation would: an output without a data type or layout, or a name in use.
  void CheckNewOperation(const AbstractOp& op) const;

  // The inputs are nodes of this graph.
  GraphNode* AddOperation(std::vector<GraphNode*> inputs, std::unique_ptr<AbstractOp> op);

  // Destroys a node that nothing consumes. Its inputs stay consumed.
  void RemoveOperation(GraphNode* node);

  // From now on the node is found under `key` only. It keeps its name, and no other can take it.
  void RenameOperation(GraphNode* node, std::string key);

  bool HasOperation(std::string_view key) const { return FindOperation(key) != nullptr; }

  // These fail if there is no such operation. A handle is resolved by its operation's name.
  GraphNode* GetOperation(std::string_view key) const;
  GraphNode* GetNode(OperationHandle handle) const;
  const GraphNode* GetOperationAt(size_t index) const;

  // The node that stands here for the producer of another graph's tensor: the one under the
  // producer's alias key, or else the producer's copy. Null for null.
  GraphNode* GetOperationByTensor(const Tensor* tensor) const;

  const std::list<GraphNode>& GetNodes() const { return nodes_; }

  // Each array lives until the same listing is next asked for.
  void GetInputNames(NameList* names);
  void GetOutputNames(NameList* names);
  void GetOperations(OperationList* ops);

 private:
  GraphNode* FindOperation(std::string_view key) const;

  std::list<GraphNode> nodes_;
  NameIndex by_name_;
  std::map<std::string, GraphNode*, std::less<>> renamed_;

  std::vector<const char*> input_names_;
  std::vector<const char*> output_names_;
  std::vector<OperationHandle> operation_handles_;
};

std::string MakeGraphKeyPrefix(const Graph* graph);

// The key for a node of `graph` that takes the place of another graph's operation of this name.
std::string MakeAliasKey(const Graph* graph, std::string_view name);

inline GraphHandle ToGraphHandle(Graph* graph) { return reinterpret_cast<GraphHandle>(graph); }

// Refuses a null handle.
Graph* CheckGraphHandle(GraphHandle handle);

}  // namespace OBX
