/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, including the malformed input
 * that each direction must refuse.
 */
#include "diagnostics/unicode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/outcome.h"

namespace OBX::test {
namespace {

using testing::StartsWith;

TEST(Unicode, ConvertsEveryLengthOfSequenceBothWays) {
  // The length is given because the text contains a zero byte. The last character, U+10FFFF, takes
  // four bytes here and the surrogate pair DBFF DFFF below.
  const std::string utf8("a\0\xC2\x80\xE2\x82\xAC\xEF\xBF\xBF\xF4\x8F\xBF\xBF", 14);
  const WideString utf16{'a', 0, 0x80, 0x20AC, 0xFFFF, 0xDBFF, 0xDFFF};
  EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
  EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("")), "");
}

TEST(Unicode, RefusesInvalidUtf8) {
  // In order: an impossible byte, a lone continuation byte, two cut sequences, two overlong forms
  // of "/", an encoded surrogate and a value above U+10FFFF.
  for (const char* text : {"\xFF", "\x80", "\xE2\x82", "\xE2\x82z", "\xC0\xAF", "\xE0\x80\xAF",
                           "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    const Outcome outcome = Try([text] { Utf8ToUtf16(text); });
    EXPECT_EQ(outcome.status, OBX_ERROR_INTERNAL) << text;
    EXPECT_THAT(outcome.message, StartsWith("Failed to convert UTF-8 to UTF-16, error: "));
  }
}

TEST(Unicode, RefusesUnpairedSurrogates) {
  // A high surrogate at the end, one followed by a letter, and a low surrogate that comes first.
  for (const WideString& text :
       {WideString{0xD800}, WideString{0xD800, 'a'}, WideString{0xDC00, 0xDC00}}) {
    EXPECT_THAT(Try([&text] { Utf16ToUtf8(text); }).message,
                StartsWith("Failed to convert UTF-16 to UTF-8, error: "));
  }
}

}  // namespace
}  // namespace OBX::test
