#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ombrix.h"

namespace jenta::obxJmodel {

struct JModelEntry;
struct JModelFile;

using Metadata = std::map<std::string, std::string>;

// Takes the quotes after the first brace in fours, as a key and a value, and interprets nothing
// else. The first value of a key wins. Does nothing unless `map` points to an empty map.
void ParseJModelMetadata(const char* text, Metadata* map);

// A verified JModel container. The pointers that it gives point into the container's bytes. An
// index that is out of range and a field that is absent both give null, 0 or an empty map.
class obxJmodel {
 public:
  // Both fail with OBX_ERROR_INTERNAL. The caller's bytes need no alignment, are not copied and
  // must outlive the reader.
  explicit obxJmodel(const PathChar* path);
  obxJmodel(const void* data, uint64_t size);

  obxJmodel(const obxJmodel&) = delete;
  obxJmodel& operator=(const obxJmodel&) = delete;

  Metadata GetMetadata() const;
  uint32_t GetEntryCount() const;

  const char* GetEntryName(uint32_t entry) const;
  uint8_t GetEntryKind(uint32_t entry) const;
  Metadata GetEntryMetadata(uint32_t entry) const;

  // Payload 0 is counted even where it is absent.
  uint32_t GetPayloadCount(uint32_t entry) const;
  const uint8_t* GetPayloadData(uint32_t entry, uint32_t payload) const;
  uint32_t GetPayloadSize(uint32_t entry, uint32_t payload) const;

 private:
  const JModelEntry* FindEntry(uint32_t entry) const;

  std::vector<uint8_t> file_bytes_;
  const JModelFile* root_ = nullptr;
};

}  // namespace jenta::obxJmodel
