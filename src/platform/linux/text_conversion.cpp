/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Transcode is the shared loop: the
 * overload of TakeCodePoint for the input's type removes one code point from the front of the
 * view, and the matching AppendCodePoint writes it in the other encoding. The first malformed
 * sequence ends the conversion with EILSEQ, and `out` then holds what came before it.
 */
#include "platform/text_conversion.h"

#include <bit>
#include <cerrno>
#include <optional>

namespace OBX::platform {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code) { return code >= kFirstHighSurrogate && code <= kLastSurrogate; }

size_t Utf8Length(char32_t code) {
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < kFirstSupplementary ? 3 : 4;
}

// The text must not be empty. The lead byte's leading ones give the length: none means one byte,
// and a single one marks a continuation byte, which cannot start a sequence. E2 82 AC has three,
// so the bits 2, 02 and 2C join to 20AC.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  const auto ones = static_cast<size_t>(std::countl_one(lead));
  const size_t length = ones == 0 ? 1 : ones;
  if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;

  char32_t code = lead & (0x7FU >> ones);
  for (const char unit : text.substr(1, length - 1)) {
    const auto byte = static_cast<uint8_t>(unit);
    if (std::countl_one(byte) != 1) return std::nullopt;
    code = code << 6 | (byte & 0x3FU);
  }
  // The length test rejects a code spelled in more bytes than it needs, such as C0 80 for 0.
  const bool overlong = Utf8Length(code) != length;
  if (overlong || IsSurrogate(code) || code > kLastCodePoint) return std::nullopt;
  text.remove_prefix(length);
  return code;
}

std::optional<char32_t> TakeCodePoint(WideStringView& text) {
  const char32_t high = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(high)) return high;
  if (high >= kFirstLowSurrogate || text.empty()) return std::nullopt;

  const char32_t low = text.front();
  text.remove_prefix(1);
  if (low < kFirstLowSurrogate || low > kLastSurrogate) return std::nullopt;
  // D83D DE00 gives 10000 + F400 + 200 = 1F600, in hexadecimal.
  return kFirstSupplementary + ((high - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
}

void AppendCodePoint(char32_t code, std::string& out) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  size_t trailing = Utf8Length(code) - 1;
  out += static_cast<char>(kLeadMarks[trailing] | code >> (6 * trailing));
  while (trailing-- > 0) out += static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F));
}

void AppendCodePoint(char32_t code, WideString& out) {
  if (code < kFirstSupplementary) {
    out += static_cast<PathChar>(code);
    return;
  }
  code -= kFirstSupplementary;
  out += static_cast<PathChar>(kFirstHighSurrogate + (code >> 10));
  out += static_cast<PathChar>(kFirstLowSurrogate + (code & 0x3FF));
}

template <typename From, typename To>
uint32_t Transcode(From text, To& out) {
  out.clear();
  out.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char32_t> code = TakeCodePoint(text);
    if (!code) return EILSEQ;
    AppendCodePoint(*code, out);
  }
  return 0;
}

}  // namespace

uint32_t ConvertText(std::string_view utf8, WideString& out) { return Transcode(utf8, out); }

uint32_t ConvertText(WideStringView utf16, std::string& out) { return Transcode(utf16, out); }

}  // namespace OBX::platform
