/*
 * Argument checks that throw an Exception with a uniform message. The message builders return the
 * exception instead of throwing it, so that a caller such as CheckEqual can append details first.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "diagnostics/exception.h"
#include "ombrix.h"

namespace OBX {

template <typename T>
Exception BadParameter(const char* name, const T& value, Status status = OBX_ERROR_BAD_PARAMETER) {
  return Exception(status) << "Bad " << name << " parameter: " << value;
}

// Refuses a null pointer or a count of 0.
template <typename T>
void CheckNotNull(T value, const char* name, Status status) {
  if (!value) throw BadParameter(name, value, status);
}

template <std::integral T, std::integral U>
void CheckEqual(T actual, U expected, const char* name, Status status) {
  // Compares by value across signedness: -1 does not equal 4294967295u, as it would with a plain
  // comparison.
  if (std::cmp_not_equal(actual, expected)) {
    throw BadParameter(name, actual, status) << ", expected: " << expected;
  }
}

template <typename T>
Exception NarrowCastFailure(T value) {
  return Exception(OBX_ERROR_INTERNAL) << "Could not apply narrow cast for " << value;
}

template <std::integral To, std::integral From>
To NarrowCast(From value) {
  // For uint8_t, 255 passes while 256 and -1 throw.
  if (!std::in_range<To>(value)) throw NarrowCastFailure(value);
  return static_cast<To>(value);
}

}  // namespace OBX
