#include "backend/jmodel_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/unicode.h"
#include "support/jmodel_builder.h"
#include "support/models.h"
#include "support/temp_file.h"

namespace OBX::test {
namespace {

using jenta::obxJmodel::Metadata;
using jenta::obxJmodel::ParseJModelMetadata;
using jtest::Bytes;
using Reader = jenta::obxJmodel::obxJmodel;

Bytes SampleContainer() {
  return jtest::Serialize(
      {.entries = {{2, {1, 2, 3}, {{4}, {}, {5, 6}}, "first", R"({"e": "1"})"}, {}},
       .metadata = R"({"r": "2"})",
       .reserved = "unread"});
}

Bytes Payload(const Reader& reader, uint32_t entry, uint32_t payload) {
  const uint8_t* data = reader.GetPayloadData(entry, payload);
  return {data, data + reader.GetPayloadSize(entry, payload)};
}

Outcome Verify(const Bytes& bytes) {
  return Try([&] { const Reader reader(bytes.data(), bytes.size()); });
}

TEST(JModelReader, ReadsEveryFieldInPlaceAtAnyAddress) {
  for (const size_t shift : {0U, 1U, 2U, 3U}) {
    Bytes bytes = SampleContainer();
    bytes.insert(bytes.begin(), shift, 0);
    const Reader reader(bytes.data() + shift, bytes.size() - shift);
    EXPECT_EQ(reader.GetMetadata(), (Metadata{{"r", "2"}}));
    EXPECT_EQ(reader.GetEntryCount(), 2U);
    EXPECT_STREQ(reader.GetEntryName(0), "first");
    EXPECT_EQ(reader.GetEntryKind(0), 2);
    EXPECT_EQ(reader.GetEntryMetadata(0), (Metadata{{"e", "1"}}));
    EXPECT_EQ(reader.GetPayloadCount(0), 4U);
    EXPECT_EQ(Payload(reader, 0, 1), (Bytes{4}));
    EXPECT_EQ(Payload(reader, 0, 3), (Bytes{5, 6}));
    EXPECT_EQ(reader.GetPayloadData(0, 0), &bytes.at(AsText(bytes).find("\1\2\3")));
  }
}

TEST(JModelReader, GivesNothingForWhatIsAbsentOrOutOfRange) {
  const Bytes bytes = SampleContainer();
  const Reader reader(bytes.data(), bytes.size());
  for (const uint32_t entry : {1U, 2U, UINT32_MAX}) {
    EXPECT_EQ(reader.GetEntryName(entry), nullptr);
    EXPECT_EQ(reader.GetEntryKind(entry), 0);
    EXPECT_TRUE(reader.GetEntryMetadata(entry).empty());
    EXPECT_EQ(reader.GetPayloadCount(entry), entry == 1 ? 1U : 0U);
  }
  const uint32_t missing[][2] = {{0, 2}, {0, 4}, {0, UINT32_MAX}, {1, 0}, {1, 1}, {2, 0}};
  for (const auto& [entry, payload] : missing) {
    EXPECT_EQ(reader.GetPayloadData(entry, payload), nullptr);
    EXPECT_EQ(reader.GetPayloadSize(entry, payload), 0U);
  }

  // The smallest container: a root table that is its own, empty vtable.
  const Bytes smallest = {4, 0, 0, 0, 0, 0, 0, 0};
  const Reader empty(smallest.data(), smallest.size());
  EXPECT_EQ(empty.GetEntryCount(), 0U);
  EXPECT_TRUE(empty.GetMetadata().empty());
}

TEST(JModelReader, RefusesAnInvalidBuffer) {
  const Outcome invalid = Internal("### Invalid jmodel buffer \"");
  const Bytes cases[] = {{},
                         {4, 0, 0, 0},
                         {0, 0, 0, 0, 0, 0, 0, 0},
                         {8, 0, 0, 0, 0, 0, 0, 0},
                         {4, 0, 0, 0x80, 0, 0, 0, 0},
                         {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (const Bytes& bytes : cases) EXPECT_EQ(Verify(bytes), invalid);

  for (const std::string text : {"unread", "first", R"("1"})", R"("2"})"}) {
    Bytes unterminated = SampleContainer();
    unterminated.at(AsText(unterminated).find(text) + text.size()) = 'x';
    EXPECT_EQ(Verify(unterminated), invalid) << text;
  }

  const Bytes sound = SampleContainer();
  EXPECT_EQ(Try([&] { const Reader reader(sound.data(), uint64_t{2} << 30); }), invalid);
}

TEST(JModelReader, WhateverPassesVerificationLiesInsideTheBuffer) {
  const Bytes sound = SampleContainer();
  for (size_t position = 0; position < sound.size(); ++position) {
    for (const int flip : {0x04, 0x40, 0xFF}) {
      Bytes bytes = sound;
      bytes[position] = static_cast<uint8_t>(bytes[position] ^ flip);
      if (Verify(bytes) != Ok()) continue;
      const Reader reader(bytes.data(), bytes.size());
      for (uint32_t entry = 0; entry < reader.GetEntryCount(); ++entry) {
        reader.GetEntryMetadata(entry);
        for (uint32_t payload = 0; payload < reader.GetPayloadCount(entry); ++payload) {
          EXPECT_LE(reader.GetPayloadData(entry, payload) + reader.GetPayloadSize(entry, payload),
                    bytes.data() + bytes.size());
        }
      }
    }
  }
}

TEST(JModelReader, NamesTheFileThatFails) {
  const TempFile empty(OBX_PATH("\u00E9.jmodel"), "");
  const std::string path = Utf16ToUtf8(empty.Path());
  EXPECT_EQ(LoadFile(empty.Path()).outcome,
            Internal("### Invalid jmodel file \"" + path + "\" detected!"));
  EXPECT_EQ(Try([] { const Reader reader(OBX_PATH("missing.jmodel")); }),
            Internal("### Failed to open jmodel file \"missing.jmodel\""));
}

TEST(JModelMetadata, TakesTheQuotesInFours) {
  const std::pair<const char*, Metadata> cases[] = {
      {R"({"a": "1", "b": "", "a": "2"})", {{"a", "1"}, {"b", ""}}},
      {R"({"n": 5, "m": "x"})", {{"n", "m"}}},
      {R"("x": "y" {"a": "1"} "b" "2")", {{"a", "1"}, {"b", "2"}}},
      {R"("a": "1")", {}},
  };
  for (const auto& [text, expected] : cases) {
    Metadata map;
    ParseJModelMetadata(text, &map);
    EXPECT_EQ(map, expected) << text;
  }

  Metadata filled = {{"old", "0"}};
  ParseJModelMetadata(cases[0].first, &filled);
  ParseJModelMetadata(cases[0].first, nullptr);
  EXPECT_EQ(filled.size(), 1U);
}

}  // namespace
}  // namespace OBX::test
