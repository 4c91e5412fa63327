/*
 * Writes the plain container structs as a finished FlatBuffer, from the inside out, and returns a
 * copy of its bytes.
 */
#include "support/jmodel_builder.h"

#include "jmodel_generated.h"

namespace jtest {
namespace {

namespace schema = jenta::obxJmodel;

// A null makes the Create functions leave the field out, where an empty vector would be stored as
// present but empty.
template <typename T>
const std::vector<T>* UnlessEmpty(const std::vector<T>& items) {
  return items.empty() ? nullptr : &items;
}

}  // namespace

Bytes Serialize(const Container& container) {
  flatbuffers::FlatBufferBuilder out;
  std::vector<flatbuffers::Offset<schema::JModelEntry>> entries;
  for (const Entry& entry : container.entries) {
    // FlatBuffers cannot nest the building of tables, so the payloads are finished before their
    // entry begins.
    std::vector<flatbuffers::Offset<schema::JModelPayload>> payloads;
    for (const Bytes& data : entry.payloads) {
      payloads.push_back(schema::CreateJModelPayloadDirect(out, UnlessEmpty(data)));
    }
    entries.push_back(schema::CreateJModelEntryDirect(
        out, entry.name, schema::JModelKind{entry.kind}, entry.metadata, UnlessEmpty(entry.payload),
        UnlessEmpty(payloads)));
  }
  out.Finish(schema::CreateJModelFileDirect(out, container.metadata, UnlessEmpty(entries),
                                            container.reserved));
  return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
}

Bytes Wrap(const Bytes& qmodel) { return Serialize({.entries = {{1, qmodel}}}); }

}  // namespace jtest
