#include "backend/jmodel_reader.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "diagnostics/exception.h"
#include "diagnostics/unicode.h"
#include "jmodel_generated.h"
#include "platform/files.h"

namespace jenta::obxJmodel {
namespace {

using flatbuffers::ReadScalar;
using flatbuffers::uoffset_t;
using flatbuffers::Verifier;
using flatbuffers::voffset_t;

template <typename Table>
using Tables = flatbuffers::Vector<flatbuffers::Offset<Table>>;

constexpr uoffset_t kMaxDepth = 64;
constexpr uoffset_t kMaxTables = 1'000'000;

// A caller's buffer may lie at any address. FlatBuffers allows for that in its tables, but the
// members of its vectors and strings assume alignment. So these three stand in for those members,
// and the generated verifiers, which call them on vectors of tables, are spelled out below.
uint32_t SizeOf(const void* vector) {
  return vector != nullptr ? ReadScalar<uoffset_t>(vector) : 0;
}

const uint8_t* DataOf(const void* vector) {
  return vector != nullptr ? static_cast<const uint8_t*>(vector) + sizeof(uoffset_t) : nullptr;
}

template <typename Table>
const Table* TableAt(const Tables<Table>* tables, uint32_t index) {
  if (index >= SizeOf(tables)) return nullptr;
  const uint8_t* offset = DataOf(tables) + index * sizeof(uoffset_t);
  return reinterpret_cast<const Table*>(offset + ReadScalar<uoffset_t>(offset));
}

const char* TextOf(const flatbuffers::String* text) {
  return reinterpret_cast<const char*>(DataOf(text));
}

// Verifies one table, field by field.
class TableVerifier {
 public:
  TableVerifier(Verifier& verifier, const void* table)
      : verifier_(verifier), table_(*static_cast<const flatbuffers::Table*>(table)) {}

  bool Start() const { return table_.VerifyTableStart(verifier_); }
  bool End() const { return verifier_.EndTable(); }
  bool Byte(voffset_t field) const { return table_.VerifyField<uint8_t>(verifier_, field, 1); }

  bool String(voffset_t field) const {
    return table_.VerifyOffset(verifier_, field) &&
           verifier_.VerifyString(table_.GetPointer<const flatbuffers::String*>(field));
  }

  template <typename Element>
  bool Vector(voffset_t field) const {
    return table_.VerifyOffset(verifier_, field) &&
           verifier_.VerifyVector(table_.GetPointer<const flatbuffers::Vector<Element>*>(field));
  }

  template <typename Table>
  bool VectorOfTables(voffset_t field, bool (*verify)(Verifier&, const Table*)) const {
    if (!Vector<flatbuffers::Offset<Table>>(field)) return false;
    const auto* tables = table_.GetPointer<const Tables<Table>*>(field);
    for (uint32_t index = 0; index < SizeOf(tables); ++index) {
      if (!verify(verifier_, TableAt(tables, index))) return false;
    }
    return true;
  }

 private:
  Verifier& verifier_;
  const flatbuffers::Table& table_;
};

bool VerifyPayload(Verifier& verifier, const JModelPayload* payload) {
  return payload->Verify(verifier);
}

bool VerifyEntry(Verifier& verifier, const JModelEntry* entry) {
  const TableVerifier table(verifier, entry);
  return table.Start() && table.String(JModelEntry::VT_NAME) && table.Byte(JModelEntry::VT_KIND) &&
         table.String(JModelEntry::VT_METADATA) && table.Vector<uint8_t>(JModelEntry::VT_PAYLOAD) &&
         table.VectorOfTables(JModelEntry::VT_PAYLOADS, VerifyPayload) && table.End();
}

bool VerifyFile(Verifier& verifier, const JModelFile* file) {
  const TableVerifier table(verifier, file);
  return table.Start() && table.String(JModelFile::VT_METADATA) &&
         table.VectorOfTables(JModelFile::VT_ENTRIES, VerifyEntry) &&
         table.String(JModelFile::VT_RESERVED) && table.End();
}

// The verifier asserts on the upper limit.
bool IsValidSize(uint64_t size) {
  return size > sizeof(uoffset_t) && size < FLATBUFFERS_MAX_BUFFER_SIZE;
}

// Null if the container is invalid.
const JModelFile* GetVerifiedRoot(const uint8_t* bytes, uint64_t size) {
  if (!IsValidSize(size)) return nullptr;
  Verifier verifier(bytes, static_cast<size_t>(size), kMaxDepth, kMaxTables);
  const uoffset_t offset = verifier.VerifyOffset(0);
  const auto* root = reinterpret_cast<const JModelFile*>(bytes + offset);
  return offset != 0 && VerifyFile(verifier, root) ? root : nullptr;
}

// Empty if the file cannot be read to its end, or has a size that no container has.
std::vector<uint8_t> ReadContainer(std::ifstream& file) {
  const std::streamoff size = file.seekg(0, std::ios::end).tellg();
  if (!IsValidSize(static_cast<uint64_t>(size))) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

Metadata ReadMetadata(const flatbuffers::String* text) {
  Metadata map;
  if (text != nullptr) ParseJModelMetadata(TextOf(text), &map);
  return map;
}

const flatbuffers::Vector<uint8_t>* FindPayload(const JModelEntry* entry, uint32_t payload) {
  if (entry == nullptr) return nullptr;
  if (payload == 0) return entry->payload();
  const JModelPayload* further = TableAt(entry->payloads(), payload - 1);
  return further != nullptr ? further->data() : nullptr;
}

}  // namespace

void ParseJModelMetadata(const char* text, Metadata* map) {
  if (map == nullptr || !map->empty()) return;
  std::string_view rest = text;
  rest.remove_prefix(std::min(rest.find('{'), rest.size()));
  for (;;) {
    // What stands before each of the next four quotes.
    std::string_view pieces[4];
    for (std::string_view& piece : pieces) {
      const size_t quote = rest.find('"');
      if (quote == std::string_view::npos) return;
      piece = rest.substr(0, quote);
      rest.remove_prefix(quote + 1);
    }
    map->emplace(pieces[1], pieces[3]);
  }
}

obxJmodel::obxJmodel(const PathChar* path) {
  const std::string quoted_path = '"' + OBX::Utf16ToUtf8(path) + '"';
  std::ifstream file = OBX::platform::OpenFile(path);
  if (!file) {
    throw OBX::Exception(OBX_ERROR_INTERNAL) << "### Failed to open jmodel file " << quoted_path;
  }
  file_bytes_ = ReadContainer(file);
  root_ = GetVerifiedRoot(file_bytes_.data(), file_bytes_.size());
  if (root_ == nullptr) {
    throw OBX::Exception(OBX_ERROR_INTERNAL)
        << "### Invalid jmodel file " << quoted_path << " detected!";
  }
}

obxJmodel::obxJmodel(const void* data, uint64_t size)
    : root_(GetVerifiedRoot(static_cast<const uint8_t*>(data), size)) {
  if (root_ == nullptr) throw OBX::Exception(OBX_ERROR_INTERNAL) << "### Invalid jmodel buffer \"";
}

Metadata obxJmodel::GetMetadata() const { return ReadMetadata(root_->metadata()); }

uint32_t obxJmodel::GetEntryCount() const { return SizeOf(root_->entries()); }

const char* obxJmodel::GetEntryName(uint32_t entry) const {
  const JModelEntry* found = FindEntry(entry);
  return found != nullptr ? TextOf(found->name()) : nullptr;
}

uint8_t obxJmodel::GetEntryKind(uint32_t entry) const {
  const JModelEntry* found = FindEntry(entry);
  return static_cast<uint8_t>(found != nullptr ? found->kind() : JModelKind::None);
}

Metadata obxJmodel::GetEntryMetadata(uint32_t entry) const {
  const JModelEntry* found = FindEntry(entry);
  return ReadMetadata(found != nullptr ? found->metadata() : nullptr);
}

uint32_t obxJmodel::GetPayloadCount(uint32_t entry) const {
  const JModelEntry* found = FindEntry(entry);
  return found != nullptr ? 1 + SizeOf(found->payloads()) : 0;
}

const uint8_t* obxJmodel::GetPayloadData(uint32_t entry, uint32_t payload) const {
  return DataOf(FindPayload(FindEntry(entry), payload));
}

uint32_t obxJmodel::GetPayloadSize(uint32_t entry, uint32_t payload) const {
  return SizeOf(FindPayload(FindEntry(entry), payload));
}

const JModelEntry* obxJmodel::FindEntry(uint32_t entry) const {
  return TableAt(root_->entries(), entry);
}

}  // namespace jenta::obxJmodel
