/*
 * Checks byte counts against shapes and widens half-precision numbers.
 */
#include "import/tensor_bytes.h"

#include "diagnostics/printers.h"
#include "ops/tensor_desc.h"

namespace OBX {

void CheckEnoughBytes(std::string_view name, const TensorInfo& info, size_t size) {
  if (!IsFullySpecified(info)) return;
  // Dividing the bytes down, where multiplying the dimensions up could overflow.
  size_t room = size / GetElementSize(info.data_type);
  // Float32 data of 20 bytes for dimensions 2 and 3 goes from 5 to 2 to 0, and fails.
  for (const uint32_t dim : GetDims(info)) room /= dim;
  if (room == 0) {
    throw Exception(OBX_ERROR_BAD_MODEL)
        << "Tensor " << name << " has only " << size << " bytes of data for " << info;
  }
}

float HalfToFloat(uint16_t bits) {
  const uint32_t exponent = bits >> 10 & 0x1FU;
  const uint32_t fraction = bits & 0x3FFU;
  float magnitude = static_cast<float>(fraction) * 0x1p-24F;  // Zero or subnormal.
  if (exponent != 0) {
    // The exponent's bias moves from 15 to 127, so 0x3C00 gives 1.0. All ones stay all ones, for
    // infinity and NaN.
    const uint32_t widened = exponent == 0x1F ? 0xFF : exponent + (127 - 15);
    magnitude = std::bit_cast<float>(widened << 23 | fraction << 13);
  }
  return (bits & 0x8000) != 0 ? -magnitude : magnitude;
}

}  // namespace OBX
