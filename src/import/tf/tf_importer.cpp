/*
 * Turns the nodes of a GraphDef into graph operations. The base class walks, and ConvertNode
 * handles the node at the cursor: it picks the op's converter, which calls back for inputs,
 * attributes and new operations. ConvertNode returns how many nodes were used up, which is more
 * than one when a converter consumed the next node too. The index of shared names is made once and
 * holds views into the GraphDef's strings, so the message must stay unchanged during the import.
 */
#include "import/tf/tf_importer.h"

#include <algorithm>
#include <utility>

#include "diagnostics/checks.h"
#include "import/tf/op_table.h"
#include "ops/op_type_registry.h"

namespace OBX::tf {
namespace {

std::string_view WithoutPort(std::string_view input) { return input.substr(0, input.find(':')); }

// Walking backwards, a name can be forgotten at the node that bears it, which keeps the maps small.
auto FindLastUsersOfSharedNames(const tensorflow::GraphDef& graph_def) {
  std::unordered_map<std::string_view, int> pending;
  std::unordered_map<std::string_view, int> shared;
  for (int index = graph_def.node_size(); index-- > 0;) {
    const tensorflow::NodeDef& node = graph_def.node(index);
    pending.erase(node.name());
    for (const std::string_view input : node.input()) {
      for (const std::string_view name : {input, WithoutPort(input)}) {
        // try_emplace keeps an index that is already there, which is that of the later user. If
        // nodes 5 and 9 both read c, node 9 stores 9, and node 5 finds it and records c with 9. A
        // node that reads c twice finds its own index and records nothing.
        const int last = pending.try_emplace(name, index).first->second;
        if (last != index) shared.emplace(name, last);
      }
    }
  }
  return shared;
}

}  // namespace

int TfImporter::ConvertNode() {
  consumed_ = 1;
  const std::string& op = GetNode().op();
  if (const TfOp* row = FindTfOp(op)) {
    row->convert(*this, row->type);
  } else if (const OpType type = FindGraphOpType(op); type != OpType{}) {
    AddCustomOp(type);
  } else {
    throw OpNotImplemented(op);
  }
  return consumed_;
}

void TfImporter::AddCustomOp(OpType type) {
  const tensorflow::NodeDef& node = GetNode();
  const std::vector<GraphNode*> inputs = ResolveInputs(static_cast<size_t>(node.input_size()));
  std::vector<std::string_view> keys;
  for (const auto& attribute : node.attr()) keys.push_back(attribute.first);
  if (std::ranges::any_of(keys, [](std::string_view key) { return key != "_output_shapes"; })) {
    std::ranges::sort(keys);  // The map's order changes from run to run.
    throw UnexpectedCustomAttributes(keys);
  }
  AddCustomOperation(type, node.name(), inputs);
}

const tensorflow::NodeDef* TfImporter::ConsumeNextNode() {
  // consumed_ counts the current node as well, so the two are equal when nothing is left after it.
  if (consumed_ == GetRemaining()) return nullptr;
  return &graph_def_.node(GetCursor() + consumed_++);
}

std::vector<GraphNode*> TfImporter::ResolveInputs(size_t expected) {
  CheckInputCount(GetNode(), expected);
  std::vector<GraphNode*> inputs;
  inputs.reserve(expected);
  for (const std::string& name : GetNode().input()) {
    if (NeedsPort(name)) AddPort(name, ResolveName(WithoutPort(name)));
    inputs.push_back(ResolveName(name));
  }
  return inputs;
}

const tensorflow::AttrValue* TfImporter::FindAttribute(const std::string& name) const {
  const auto& attributes = GetNode().attr();
  const auto entry = attributes.find(name);
  return entry != attributes.end() ? &entry->second : nullptr;
}

const tensorflow::AttrValue& TfImporter::GetAttribute(const std::string& name) const {
  const tensorflow::AttrValue* value = FindAttribute(name);
  if (value == nullptr) throw AttributeNotFound(OBX_ERROR_INTERNAL, name);
  return *value;
}

int32_t TfImporter::GetInt32Attribute(const std::string& name) const {
  return NarrowCast<int32_t>(GetAttribute(name).i());
}

void TfImporter::AbsorbConstant(GraphNode* constant) {
  FoldConstant(constant);
  if (!IsUsedLater(constant->GetName())) DropIfUnused(constant);
}

std::string TfImporter::AvoidFoldedName(const std::string& name) {
  const Graph* graph = GetGraph();
  // A name borne by an operation that is not a folded constant comes back unchanged; only a folded
  // one is stepped around.
  if (!graph->HasOperation(name) || !IsFolded(graph->GetOperation(name))) return name;
  for (int number = 1;; ++number) {
    std::string numbered = name + "_" + std::to_string(number);
    if (!graph->HasOperation(numbered)) return numbered;
  }
}

bool TfImporter::IsUsedLater(std::string_view input) {
  if (!last_users_) last_users_ = FindLastUsersOfSharedNames(graph_def_);
  const auto user = last_users_->find(input);
  // A name that is not in the map has a single user, which for an input of the current node is the
  // current node itself.
  return user != last_users_->end() && user->second > GetCursor();
}

void CheckInputCount(const tensorflow::NodeDef& node, size_t expected) {
  if (std::cmp_not_equal(node.input_size(), expected)) {
    throw WrongInputCount(OBX_ERROR_INTERNAL, expected, node.input());
  }
}

}  // namespace OBX::tf
