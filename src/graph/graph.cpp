/*
 * Keeps a graph's operations in the order they were added and finds them by name. The list
 * `nodes_` owns the nodes, `by_name_` holds positions in it, and `renamed_` maps substitute keys
 * to nodes. Lookups by handle, tensor or key all end in FindOperation, which consults both maps.
 * Listings for the application are built in vectors that belong to the graph, so their pointers
 * last only until the same listing is requested again or the operations change.
 */
#include "graph/graph.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "diagnostics/exception.h"

namespace OBX {
namespace {

template <typename Key>
Exception OperationNotFound(const Key& key) {
  return Exception(OBX_ERROR_INTERNAL) << "Operation not found: " << key
                                       << ". Ensure the graph is valid and topologically sorted";
}

// The items pointer of an empty listing is left as the caller passed it.
template <typename List, typename Item>
void Publish(std::vector<Item>& items, List* list) {
  // The count is written even when it is zero, so a caller must test it before touching the items.
  list->count = items.size();
  if (!items.empty()) list->items = items.data();
}

// Collects pointers to the names stored in the nodes' operations; no text is copied. The cache
// only has to keep the pointer array alive.
void ListNames(const std::list<GraphNode>& nodes, bool (*is_listed)(const GraphNode&),
               std::vector<const char*>& cache, NameList* names) {
  cache.clear();
  for (const GraphNode& node : nodes) {
    if (is_listed(node)) cache.push_back(node.GetName().c_str());
  }
  Publish(cache, names);
}

}  // namespace

void Graph::CheckNewOperation(const AbstractOp& op) const {
  const BasicParams& params = *op.GetParams();
  if (std::ranges::count(params.output_data_types, DataType{}) > 0) {
    throw Exception(OBX_ERROR_INTERNAL) << "Unspecified operation output data type";
  }
  // Squeeze and Unsqueeze may be added with an undefined output layout; every other kind must have
  // settled it by now.
  const bool may_lack_layout = op.GetType() == OBX_OP_SQUEEZE || op.GetType() == OBX_OP_UNSQUEEZE;
  if (!may_lack_layout && std::ranges::count(params.output_layouts, OBX_LAYOUT_UNDEFINED) > 0) {
    throw Exception(OBX_ERROR_INTERNAL) << "Unspecified operation output layout";
  }
  // Looks in the index directly and not through FindOperation, so the name of a renamed operation
  // remains taken.
  if (const auto previous = by_name_.Find(op.GetName())) {
    throw Exception(OBX_ERROR_INTERNAL)
        << "Operation is already in graph: " << op << ", prev: " << **previous;
  }
}

GraphNode* Graph::AddOperation(std::vector<GraphNode*> inputs, std::unique_ptr<AbstractOp> op) {
  CheckNewOperation(*op);

  // The node joins the list only once nothing can fail any more.
  std::list<GraphNode> added;
  added.push_back({std::move(inputs), std::move(op)});
  GraphNode& node = added.front();
  // If this throws, `added` still owns the node and destroys it, leaving the graph unchanged. The
  // iterator stored here stays valid, because splice moves the list element itself without copying
  // or throwing.
  by_name_.Insert(added.begin());
  nodes_.splice(nodes_.end(), added);
  // An operation that feeds another is no longer an output of the graph; GetOutputNames relies on
  // this mark. Each entry is dereferenced, so none may be null.
  for (GraphNode* input : node.inputs) input->consumed = true;
  return &node;
}

// Erase returns the list position it held, so the entry leaves the index before the node and its
// name are destroyed.
void Graph::RemoveOperation(GraphNode* node) { nodes_.erase(by_name_.Erase(node->GetName())); }

void Graph::RenameOperation(GraphNode* node, std::string key) {
  // The node must still be reachable under its own name. One that already answers to a different
  // key is therefore refused.
  if (FindOperation(node->GetName()) != node) {
    throw Exception(OBX_ERROR_INTERNAL) << "Operation not found: " << node;
  }
  renamed_.emplace(std::move(key), node);
  // Set after the new key is stored: if emplace throws, the node can still be found by its own
  // name.
  node->renamed = true;
}

// A renamed node no longer answers to its own name. After "a" is renamed to "b", "b" finds it, and
// "a" finds nothing unless another node was given that key.
GraphNode* Graph::FindOperation(std::string_view key) const {
  if (const auto named = by_name_.Find(key); named && !(*named)->renamed) {
    return std::to_address(*named);
  }
  const auto renamed = renamed_.find(key);
  return renamed != renamed_.end() ? renamed->second : nullptr;
}

GraphNode* Graph::GetOperation(std::string_view key) const {
  GraphNode* node = FindOperation(key);
  if (node == nullptr) throw OperationNotFound(key);
  return node;
}

// Uses only the name behind the handle. The result is this graph's node of that name, which can be
// a different object from the one the handle refers to.
GraphNode* Graph::GetNode(OperationHandle handle) const {
  return GetOperation(CheckOperationHandle(handle)->GetName());
}

const GraphNode* Graph::GetOperationAt(size_t index) const {
  if (index >= nodes_.size()) throw OperationNotFound(index);
  // Walks the list from the front, so the cost grows with the index.
  return &*std::next(nodes_.begin(), static_cast<std::ptrdiff_t>(index));
}

GraphNode* Graph::GetOperationByTensor(const Tensor* tensor) const {
  if (tensor == nullptr) return nullptr;
  const AbstractOp& producer = *AsAbstractTensor(tensor)->owner;
  const std::string alias = MakeAliasKey(this, producer.GetName());
  if (GraphNode* stand_in = FindOperation(alias)) return stand_in;

  // A producer whose type is not copied must not be mistaken for another operation of its name.
  GraphNode* copy = FindOperation(producer.GetName());
  if (copy == nullptr || copy->op->GetType() != producer.GetType()) throw OperationNotFound(alias);
  return copy;
}

// Inputs and outputs have separate caches, so asking for one list leaves the pointers of the other
// intact.
void Graph::GetInputNames(NameList* names) {
  const auto is_input = [](const GraphNode& node) {
    return node.op->GetType() == OBX_OP_PLACEHOLDER;
  };
  ListNames(nodes_, is_input, input_names_, names);
}

void Graph::GetOutputNames(NameList* names) {
  const auto is_output = [](const GraphNode& node) { return !node.consumed; };
  ListNames(nodes_, is_output, output_names_, names);
}

void Graph::GetOperations(OperationList* ops) {
  // Resized first, because transform writes into existing elements and adds none.
  operation_handles_.resize(nodes_.size());
  std::ranges::transform(nodes_, operation_handles_.begin(), &GraphNode::GetHandle);
  Publish(operation_handles_, ops);
}

// The graph's address makes the prefix differ between graphs that exist at the same time.
std::string MakeGraphKeyPrefix(const Graph* graph) {
  TextStream prefix;
  return (prefix << "OBXGraph_" << graph).Text();
}

// For the name "relu" the key is the graph's prefix followed by "/relu".
std::string MakeAliasKey(const Graph* graph, std::string_view name) {
  return MakeGraphKeyPrefix(graph).append("/").append(name);
}

// A handle is the graph's address under another type, so null is the only bad value that can be
// recognised here.
Graph* CheckGraphHandle(GraphHandle handle) {
  if (handle == nullptr) throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad graph handle";
  return reinterpret_cast<Graph*>(handle);
}

}  // namespace OBX
