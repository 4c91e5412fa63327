#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string_view>
#include <vector>

#include "graph/graph_node.h"

namespace OBX {

// Finds a graph's nodes by their operations' names.
//
// It is one flat array of hashes, probed linearly, so a new name costs a single cache miss and
// growing touches no node. With std::unordered_map's chains, an operation in a graph of a million
// costs several times what it does in a small one.
class NameIndex {
 public:
  using Position = std::list<GraphNode>::iterator;

  std::optional<Position> Find(std::string_view name) const;

  // The name must be new.
  void Insert(Position node);

  // The name must be present.
  Position Erase(std::string_view name);

 private:
  struct Slot {
    size_t hash = 0;  // 0 in an empty slot, and only there.
    Position node;
  };

  size_t Wrap(size_t index) const { return index & (slots_.size() - 1); }

  // The slot of this name, or else the empty one that ends its search.
  size_t Probe(std::string_view name) const;
  void Place(const Slot& slot);

  std::vector<Slot> slots_ = std::vector<Slot>(8);  // A power of two, and at most half in use.
  size_t size_ = 0;
};

}  // namespace OBX
