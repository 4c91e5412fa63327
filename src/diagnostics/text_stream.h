#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "ombrix.h"

namespace OBX {

// The text of a message, a log line or a trace. Unlike a standard stream it words every value the
// same on every platform and in every locale, and an enumeration without a printer does not
// compile.
class TextStream {
 public:
  void Append(std::string_view text) { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Both write "NULL" for a null pointer. A string that is not valid UTF-16 fails.
TextStream& PrintCString(TextStream& out, const char* text);
TextStream& PrintWideString(TextStream& out, const PathChar* text);

inline TextStream& operator<<(TextStream& out, std::string_view text) {
  out.Append(text);
  return out;
}

inline TextStream& operator<<(TextStream& out, const char* text) { return PrintCString(out, text); }

inline TextStream& operator<<(TextStream& out, const PathChar* text) {
  return PrintWideString(out, text);
}

// Sixteen upper-case hexadecimal digits.
TextStream& operator<<(TextStream& out, const void* pointer);

template <std::integral T>
TextStream& operator<<(TextStream& out, T number) {
  static_assert(sizeof(T) > 1, "a character or a bool would print as a number");
  return out << std::to_string(number);
}

// Six significant digits.
TextStream& PrintFloat(TextStream& out, double number);

template <std::floating_point T>
TextStream& operator<<(TextStream& out, T number) {
  return PrintFloat(out, number);
}

// A list on its way into a text. It refers to the items, so it lives for one expression.
template <typename Items>
struct JoinedList {
  const Items* items;
  const char* separator;
};

template <typename Items>
JoinedList<Items> Join(const Items& items, const char* separator = ", ") {
  return {&items, separator};
}

template <typename Items>
TextStream& operator<<(TextStream& out, const JoinedList<Items>& list) {
  const char* separator = "";
  for (const auto& item : *list.items) {
    out << separator << item;
    separator = list.separator;
  }
  return out;
}

}  // namespace OBX
