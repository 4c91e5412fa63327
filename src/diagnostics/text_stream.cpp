#include "diagnostics/text_stream.h"

#include <array>
#include <charconv>

#include "diagnostics/unicode.h"

namespace OBX {

TextStream& PrintCString(TextStream& out, const char* text) {
  return out << std::string_view(text != nullptr ? text : "NULL");
}

TextStream& PrintWideString(TextStream& out, const PathChar* text) {
  return text != nullptr ? out << Utf16ToUtf8(text) : out << "NULL";
}

TextStream& operator<<(TextStream& out, const void* pointer) {
  std::array<char, 16> digits{};
  auto address = reinterpret_cast<uintptr_t>(pointer);
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, address /= 16) {
    *digit = "0123456789ABCDEF"[address % 16];
  }
  return out << std::string_view(digits.data(), digits.size());
}

TextStream& PrintFloat(TextStream& out, double number) {
  std::array<char, 32> text{};
  const std::to_chars_result result =
      std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, 6);
  return out << std::string_view(text.data(), result.ptr);
}

}  // namespace OBX
