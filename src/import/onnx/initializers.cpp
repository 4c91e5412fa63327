#include "import/onnx/initializers.h"

#include <algorithm>
#include <string>

namespace OBX {
namespace {

// Clearing a field would keep its memory.
template <typename Field>
void Free(Field* field) {
  Field().Swap(field);
}

void FreeElements(onnx::TensorProto& tensor) {
  if (!tensor.raw_data().empty()) std::string().swap(*tensor.mutable_raw_data());
  Free(tensor.mutable_float_data());
  Free(tensor.mutable_int32_data());
  Free(tensor.mutable_int64_data());
}

}  // namespace

Initializers::Initializers(onnx::GraphProto& graph) {
  const auto count = static_cast<size_t>(graph.initializer_size());
  initializers_.reserve(count);
  by_name_.reserve(count);
  for (onnx::TensorProto& tensor : *graph.mutable_initializer()) {
    by_name_.emplace(tensor.name(), initializers_.size());
    initializers_.push_back({&tensor, std::nullopt});
  }
}

void Initializers::Materialize(Importer& importer, const onnx::NodeProto& node, bool allow_empty) {
  std::vector<Initializer*> used;
  for (const std::string& name : node.input()) {
    if (Initializer* initializer = FindInitializer(name)) used.push_back(initializer);
  }
  std::ranges::sort(used);

  for (Initializer* initializer : used) {
    const std::string& name = initializer->tensor->name();
    if (importer.GetGraph()->HasOperation(name)) continue;
    const ConvertedTensor converted = initializer->Convert(node, allow_empty);
    importer.AddConst(name, converted.info, converted.bytes);
    FreeElements(*initializer->tensor);
  }
}

const TensorHead& Initializers::ReadHead(std::string_view name, const onnx::NodeProto& node,
                                         bool allow_empty) {
  Initializer* initializer = FindInitializer(name);
  if (initializer == nullptr) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Initializer not found :" << name;
  }
  if (!initializer->head) initializer->Convert(node, allow_empty);
  CheckTensorNotEmpty(allow_empty, initializer->head->IsEmpty(), name);
  return *initializer->head;
}

ConvertedTensor Initializers::Initializer::Convert(const onnx::NodeProto& node, bool allow_empty) {
  ConvertedTensor converted = ConvertTensorProto(*tensor, node, allow_empty);
  head.emplace(tensor->name(), converted);
  return converted;
}

Initializers::Initializer* Initializers::FindInitializer(std::string_view name) {
  const auto entry = by_name_.find(name);
  return entry != by_name_.end() ? &initializers_[entry->second] : nullptr;
}

}  // namespace OBX
