#include "import/importer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "diagnostics/checks.h"
#include "diagnostics/printers.h"
#include "graph/create_operation.h"
#include "import/tensor_bytes.h"
#include "ops/tensor_desc.h"

namespace OBX {
namespace {

// Reads a number as std::stoi does, but whatever the locale, and with one wording on every
// platform.
int32_t ParsePortNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int32_t number = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
  if (error == std::errc::invalid_argument) throw std::invalid_argument("invalid stoi argument");
  if (error != std::errc()) throw std::out_of_range("stoi argument out of range");
  return number;
}

}  // namespace

Importer::Importer(int node_count) : node_count_(node_count) {
  if (node_count == 0) throw Exception(OBX_ERROR_BAD_MODEL) << "The graph has no nodes";
}

std::unique_ptr<Graph> Importer::Walk() {
  while (GetRemaining() > 0) {
    cursor_ += ConvertAndWrapFailure();
    SettleInputs();
  }
  for (GraphNode* constant : folded_) {
    if (!constant->consumed && !read_.contains(constant)) graph_->RemoveOperation(constant);
  }
  return std::move(graph_);
}

int Importer::ConvertAndWrapFailure() {
  try {
    return ConvertNode();
  } catch (const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    throw Exception(own != nullptr ? own->GetStatus() : OBX_ERROR_INTERNAL)
        << "Error parsing " << DescribeNode() << ": " << error.what();
  }
}

void Importer::SettleInputs() {
  for (const GraphNode* input : current_inputs_) {
    if (!input->consumed) read_.insert(input);
  }
  current_inputs_.clear();
}

GraphNode* Importer::ResolveName(std::string_view name) {
  GraphNode* node = graph_->GetOperation(name);
  if (const auto entry = forward_.find(node); entry != forward_.end()) node = entry->second;
  current_inputs_.push_back(node);
  return node;
}

void Importer::FoldConstant(GraphNode* constant) {
  const auto use = std::ranges::find(current_inputs_, constant);
  if (use != current_inputs_.end()) current_inputs_.erase(use);
  folded_.insert(constant);
}

void Importer::DropIfUnused(GraphNode* constant) {
  if (constant->consumed || read_.contains(constant)) return;
  if (std::ranges::count(current_inputs_, constant) > 0) return;
  folded_.erase(constant);
  graph_->RemoveOperation(constant);
}

GraphNode* Importer::CreateAndRecord(const OpDesc& desc) {
  return CreateOperation(graph_.get(), &desc);
}

GraphNode* Importer::AddPlaceholder(const std::string& name, const TensorInfo& info) {
  // The descriptor refuses a shape of more elements than a tensor can have.
  const TensorDesc input(info.data_type, info.layout, GetDims(info));
  OpDesc desc = MakeOpDesc(OBX_OP_PLACEHOLDER, name);
  desc.as.placeholder = {input.info};
  return CreateAndRecord(desc);
}

GraphNode* Importer::AddConst(const std::string& name, const TensorInfo& info,
                              std::span<const std::byte> bytes) {
  if (!bytes.empty()) CheckEnoughBytes(name, info, bytes.size());
  OpDesc desc = MakeOpDesc(OBX_OP_CONST, name);
  desc.as.constant = {info, bytes.empty() ? nullptr : bytes.data()};
  return CreateAndRecord(desc);
}

GraphNode* Importer::AddInt32Const(const std::string& name, std::span<const int32_t> values) {
  const TensorInfo info = {OBX_DTYPE_INT32, OBX_LAYOUT_C, {NarrowCast<uint32_t>(values.size())}};
  return AddConst(name, info, std::as_bytes(values));
}

bool Importer::NeedsPort(std::string_view name) const {
  return name.find(':') != std::string_view::npos && !graph_->HasOperation(name);
}

GraphNode* Importer::AddPort(const std::string& name, const GraphNode* producer) {
  OpDesc desc = MakeOpDesc(OBX_OP_PORT, name);
  desc.as.port = {producer->GetHandle(),
                  ParsePortNumber(std::string_view(name).substr(name.find(':') + 1))};
  return CreateAndRecord(desc);
}

GraphNode* Importer::AddCustomOperation(OpType type, const std::string& name,
                                        std::span<GraphNode* const> inputs) {
  const std::vector<OperationHandle> handles = ToHandles(inputs);
  OpDesc desc = MakeOpDesc(type, name);
  desc.as.custom = {handles.size(), handles.data(), 0, nullptr};
  return CreateAndRecord(desc);
}

std::vector<OperationHandle> ToHandles(std::span<GraphNode* const> nodes) {
  std::vector<OperationHandle> handles(nodes.size());
  std::ranges::transform(nodes, handles.begin(), &GraphNode::GetHandle);
  return handles;
}

Exception OpNotImplemented(std::string_view op_type) {
  return Exception(OBX_ERROR_NOT_IMPLEMENTED) << "Not implemented: " << op_type;
}

Exception UnexpectedCustomAttributes(std::span<const std::string_view> names) {
  return Exception(OBX_ERROR_BAD_MODEL) << "Unexpected custom op attribute(s): " << Join(names);
}

Exception AttributeNotFound(Status status, std::string_view name) {
  return Exception(status) << "Attribute not found: " << name;
}

}  // namespace OBX
