/*
 * Finds a graph's initializers by name and turns them into Consts when a node first needs them.
 * The constructor builds a hash table over the names, and each lookup goes through Find.
 * Materialize and ReadHead both convert through Convert, which saves a TensorHead. Materialize
 * then frees the elements, so later reads rely on that head. The tensors stay in the model, which
 * must outlive this object.
 */
#include "import/onnx/initializers.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

namespace OBX {
namespace {

// Clearing a field would keep its memory.
template <typename Field>
void Free(Field* field) {
  Field().Swap(field);
}

// Elements may be in raw_data or in a typed field, so each is emptied. The name must stay, because
// Find compares against it.
void FreeElements(onnx::TensorProto& tensor) {
  if (!tensor.raw_data().empty()) std::string().swap(*tensor.mutable_raw_data());
  Free(tensor.mutable_float_data());
  Free(tensor.mutable_int32_data());
  Free(tensor.mutable_int64_data());
}

// 0 marks an empty slot, so a name that hashes to 0 gets 1. Sharing 1 with another name does no
// harm, as Find compares the names too.
size_t Hash(std::string_view name) {
  return std::max<size_t>(std::hash<std::string_view>()(name), 1);
}

}  // namespace

// The slot count is a power of two, so a mask can wrap the index, and it exceeds twice the number
// of initializers, so a free slot always remains: 3 give bit_ceil(7) = 8, and 4 give bit_ceil(9) =
// 16.
Initializers::Initializers(onnx::GraphProto& graph)
    : slots_(std::bit_ceil(2 * static_cast<size_t>(graph.initializer_size()) + 1)) {
  initializers_.reserve(static_cast<size_t>(graph.initializer_size()));
  for (onnx::TensorProto& tensor : *graph.mutable_initializer()) {
    if (Has(tensor.name())) continue;  // Of several with one name, the first counts.
    const size_t hash = Hash(tensor.name());
    size_t index = hash & (slots_.size() - 1);
    while (slots_[index].hash != 0) index = (index + 1) & (slots_.size() - 1);
    // The position is the size before push_back, so the slot has to be written first.
    slots_[index] = {hash, initializers_.size()};
    initializers_.push_back({&tensor, std::nullopt});
  }
}

void Initializers::Materialize(Importer& importer, const onnx::NodeProto& node, bool allow_empty) {
  std::vector<Initializer*> used;
  for (const std::string& name : node.input()) {
    if (const auto position = Find(name)) used.push_back(&initializers_[*position]);
  }
  // The pointers lead into one vector, so sorting them by address gives the model's order.
  std::ranges::sort(used);

  for (Initializer* initializer : used) {
    const std::string& name = initializer->tensor->name();
    // Also skips an initializer that this node names twice or that an earlier node has used, whose
    // elements are already freed.
    if (importer.GetGraph()->HasOperation(name)) continue;
    const ConvertedTensor converted = initializer->Convert(node, allow_empty);
    importer.AddConst(name, converted.info, converted.bytes);
    initializer->has_const = true;
    // Comes last, since Convert reads the elements and AddConst needs what it returns.
    FreeElements(*initializer->tensor);
  }
}

bool Initializers::HasEmptyConst(std::string_view name) const {
  const auto position = Find(name);
  if (!position) return false;
  const Initializer& initializer = initializers_[*position];
  // The head is set whenever has_const is, because Convert fills it before the flag is raised.
  return initializer.has_const && initializer.head->IsEmpty();
}

const TensorHead& Initializers::ReadHead(std::string_view name, const onnx::NodeProto& node,
                                         bool allow_empty) {
  const auto position = Find(name);
  if (!position) throw Exception(OBX_ERROR_BAD_MODEL) << "Initializer not found :" << name;
  Initializer* initializer = &initializers_[*position];
  if (!initializer->head) initializer->Convert(node, allow_empty);
  // Checked on each call, since the head may have been saved by a caller that allowed empty
  // tensors.
  CheckTensorNotEmpty(allow_empty, initializer->head->IsEmpty(), name);
  return *initializer->head;
}

ConvertedTensor Initializers::Initializer::Convert(const onnx::NodeProto& node, bool allow_empty) {
  ConvertedTensor converted = ConvertTensorProto(*tensor, node, allow_empty);
  head.emplace(tensor->name(), converted);
  return converted;
}

std::optional<size_t> Initializers::Find(std::string_view name) const {
  const size_t hash = Hash(name);
  // Ends at the first empty slot, which the constructor's sizing guarantees. Comparing hashes
  // first spares most string comparisons.
  for (size_t index = hash & (slots_.size() - 1);; index = (index + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[index];
    if (slot.hash == 0) return std::nullopt;
    if (slot.hash == hash && initializers_[slot.position].tensor->name() == name) {
      return slot.position;
    }
  }
}

}  // namespace OBX
