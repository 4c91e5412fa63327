#include "graph/name_index.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace OBX {
namespace {

size_t Hash(std::string_view name) {
  return std::max<size_t>(std::hash<std::string_view>()(name), 1);
}

}  // namespace

size_t NameIndex::Probe(std::string_view name) const {
  const size_t hash = Hash(name);
  for (size_t index = Wrap(hash);; index = Wrap(index + 1)) {
    const Slot& slot = slots_[index];
    if (slot.hash == 0 || (slot.hash == hash && slot.node->GetName() == name)) return index;
  }
}

void NameIndex::Place(const Slot& slot) {
  size_t index = Wrap(slot.hash);
  while (slots_[index].hash != 0) index = Wrap(index + 1);
  slots_[index] = slot;
}

std::optional<NameIndex::Position> NameIndex::Find(std::string_view name) const {
  const Slot& slot = slots_[Probe(name)];
  return slot.hash != 0 ? std::optional(slot.node) : std::nullopt;
}

void NameIndex::Insert(Position node) {
  if (size_ == slots_.size() / 2) {
    for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
      if (slot.hash != 0) Place(slot);
    }
  }
  Place({Hash(node->GetName()), node});
  ++size_;
}

NameIndex::Position NameIndex::Erase(std::string_view name) {
  const size_t gap = Probe(name);
  const Position node = std::exchange(slots_[gap], {}).node;
  --size_;
  // The gap would end the search for the names behind it, so they are placed anew.
  for (size_t index = Wrap(gap + 1); slots_[index].hash != 0; index = Wrap(index + 1)) {
    Place(std::exchange(slots_[index], {}));
  }
  return node;
}

}  // namespace OBX
