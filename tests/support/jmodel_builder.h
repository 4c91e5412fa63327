// JModel containers as plain structs that mirror src/backend/jmodel.fbs. What is null or empty is
// left out of the container.
#pragma once

#include <cstdint>
#include <vector>

namespace jtest {

using Bytes = std::vector<uint8_t>;

struct Entry {
  uint8_t kind = 0;
  Bytes payload{};
  std::vector<Bytes> payloads{};
  const char* name = nullptr;
  const char* metadata = nullptr;
};

struct Container {
  std::vector<Entry> entries{};
  const char* metadata = nullptr;
  const char* reserved = nullptr;
};

Bytes Serialize(const Container& container);

// A container with this qmodel as its one entry, for platform 1.
Bytes Wrap(const Bytes& qmodel);

}  // namespace jtest
