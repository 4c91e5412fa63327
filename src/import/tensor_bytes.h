// The elements of a model's constants, which files and Const operations alike hold packed and
// little-endian.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "diagnostics/checks.h"
#include "ombrix.h"

namespace OBX {

static_assert(std::endian::native == std::endian::little, "values are used as a file holds them");

// Fails with OBX_ERROR_BAD_MODEL if the tensor's shape needs more than `size` bytes.
void CheckEnoughBytes(std::string_view name, const TensorInfo& info, size_t size);

// The whole elements in bytes of any alignment.
template <typename T>
std::vector<T> UnpackTensorData(std::span<const std::byte> bytes) {
  std::vector<T> values(bytes.size() / sizeof(T));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

// A list of integers, each through the checked narrowing.
template <typename To, typename Values>
std::vector<To> NarrowAll(const Values& values) {
  std::vector<To> narrowed;
  narrowed.reserve(static_cast<size_t>(values.size()));
  for (const auto value : values) narrowed.push_back(NarrowCast<To>(value));
  return narrowed;
}

// The exact value of an IEEE 754 half-precision number.
float HalfToFloat(uint16_t bits);

}  // namespace OBX
