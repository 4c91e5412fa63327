#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ombrix.h"

namespace OBX {

struct NamedInfo {
  std::string name;
  TensorInfo info;
};

// Tensor infos under distinct names, in the order in which the names were added.
class InfoMap {
 public:
  // Null for a name that is absent.
  NamedInfo* Find(std::string_view name) {
    const auto found = positions_.find(name);
    return found != positions_.end() ? &entries_[found->second] : nullptr;
  }

  // The info under the name, which is `info` if the name is new. A failure changes nothing.
  TensorInfo& Insert(const std::string& name, const TensorInfo& info = {}) {
    if (NamedInfo* entry = Find(name)) return entry->info;
    Positions added = {{name, entries_.size()}};
    entries_.push_back({name, info});
    positions_.merge(added);
    return entries_.back().info;
  }

  size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  using Positions = std::map<std::string, size_t, std::less<>>;

  std::vector<NamedInfo> entries_;
  Positions positions_;
};

}  // namespace OBX
