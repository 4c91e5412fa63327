#pragma once

#include <algorithm>
#include <string_view>

namespace OBX {

// Not std::toupper: the host's locale must not decide what "info" or "pci" become.
constexpr char ToUpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ToUpperAscii, ToUpperAscii);
}

}  // namespace OBX
