/*
 * Views the bytes of a Const in place, and packs floats as elements of a chosen type.
 * PackTensorData picks the conversion, and Pack appends each result's bytes without padding.
 */
#include "import/tf/const_data.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "diagnostics/printers.h"
#include "ops/params.h"

namespace OBX::tf {
namespace {

uint16_t TruncateToHalf(float value) {
  constexpr uint32_t kInfinity = 0x7C00;
  const auto bits = std::bit_cast<uint32_t>(value);
  const int exponent = static_cast<int>(bits >> 23 & 0xFF) - 127;
  const uint32_t fraction = bits & 0x7FFFFF;
  uint32_t magnitude = 0;
  if (exponent == 128) {
    magnitude = kInfinity | fraction >> 13;
  } else if (exponent > 15) {
    // From 65536 up the result is infinity, while 65535 is cut to 65504.
    magnitude = kInfinity;
  } else if (exponent >= -14) {
    magnitude = static_cast<uint32_t>(exponent + 15) << 10 | fraction >> 13;
  } else if (exponent >= -24) {
    // A subnormal half has no implied leading bit, so it is written out and shifted down. For
    // 2^-24 the shift is 23, which leaves 1; anything smaller stays zero.
    magnitude = (0x800000 | fraction) >> (-exponent - 1);
  }
  return static_cast<uint16_t>((bits >> 16 & 0x8000) | magnitude);
}

int32_t TruncateToInt32(float value) {
  if (std::isnan(value)) return 0;
  // Clamped as double, since float cannot hold INT32_MAX exactly and casting a value out of range
  // is undefined.
  return static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

std::vector<std::byte> Pack(std::span<const float> values, auto convert) {
  std::vector<std::byte> bytes;
  for (const float value : values) {
    const auto element = convert(value);
    for (const std::byte byte : std::as_bytes(std::span(&element, 1))) bytes.push_back(byte);
  }
  return bytes;
}

}  // namespace

std::span<const std::byte> GetConstBytes(const GraphNode* constant) {
  return std::as_bytes(std::span(constant->op->GetParamsAs<ConstParams>().data));
}

std::vector<std::byte> PackTensorData(std::span<const float> values, DataType data_type) {
  if (data_type == OBX_DTYPE_FLOAT32) return Pack(values, [](float value) { return value; });
  if (data_type == OBX_DTYPE_FLOAT16) return Pack(values, TruncateToHalf);
  if (data_type == OBX_DTYPE_INT32) return Pack(values, TruncateToInt32);
  if (data_type == DataType{}) throw Exception(OBX_ERROR_BAD_PARAMETER) << "Undefined dtype";
  throw Exception(OBX_ERROR_INTERNAL) << "Unsupported data type " << data_type;
}

}  // namespace OBX::tf
