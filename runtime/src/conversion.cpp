/*
 * Converts between the real values a caller holds as floats and the scaled numbers that tensors
 * store. A codec turns one double into a stored element and back, Write and Read apply a codec and
 * the tensor's scale to a run of elements, and a constant table ties these functions to the data
 * types they serve. copy_buffer looks up the table entry, then checks the count, and only then
 * moves data, so a rejected call leaves the destination as it was.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "pelora/tarvex.h"
#include "rounding.h"
#include "tensor.h"

namespace Tarvex {
namespace {

template <typename T>
struct IntegerCodec {
  using Stored = T;
  // Clamping comes before rounding, so for int8_t 127.5 gives 127 and cannot wrap, while -2.5
  // gives -3.
  static T Encode(double value) { return pelora::RoundSaturated<T>(value); }
  static double Decode(T stored) { return stored; }
};

struct Float32Codec {
  using Stored = float;
  // Saturating first turns infinity into the largest finite float. The cast then rounds in the
  // thread's current mode, which copy_buffer sets.
  static float Encode(double value) { return static_cast<float>(pelora::Saturate<float>(value)); }
  static double Decode(float stored) { return stored; }
};

struct Float16Codec {
  using Stored = uint16_t;
  static constexpr int kSignBit = 0x8000;
  static constexpr int kInfinity = 0x7c00;
  static constexpr int kFractionBits = 10;
  static constexpr int kMinExponent = -14;
  static constexpr double kMinNormal = 0x1p-14;
  static constexpr double kMax = 65504;

  // The significand's leading one is added into the exponent field, so subnormals and a rounding
  // that carries need no case of their own.
  static uint16_t Encode(double value) {
    // The clamp also takes in infinity. 65504 encodes as 0x7bff, one below kInfinity, so no input
    // yields an infinity or a NaN pattern.
    const double magnitude = std::min(std::abs(value), kMax);
    // Below the smallest normal the exponent stays at -14, which leaves the exponent field 0 and
    // the significand under 1024.
    const int exponent = std::ilogb(std::max(magnitude, kMinNormal));
    const auto significand =
        static_cast<int>(std::nearbyint(std::ldexp(magnitude, kFractionBits - exponent)));
    // For 1.0 the exponent is 0 and the significand 1024, so (14 << 10) + 1024 = 0x3c00. A
    // significand that rounds up to 2048 moves the exponent field one further and leaves a zero
    // fraction.
    const int bits = ((exponent - kMinExponent) << kFractionBits) + significand;
    // signbit keeps the sign of a negative zero, which a comparison with 0 would lose.
    return static_cast<uint16_t>(std::signbit(value) ? bits | kSignBit : bits);
  }

  static double Decode(uint16_t stored) {
    const int bits = stored & ~kSignBit;
    if (bits > kInfinity) return std::numeric_limits<double>::quiet_NaN();
    // Exponent fields 0 and 1 share the scale 2^-14, hence the floor at 0. For 0x3c00 there are 14
    // steps, which leaves a significand of 1024 and gives 1024 * 2^-10 = 1.
    const int steps = std::max((bits >> kFractionBits) - 1, 0);
    const double magnitude = bits == kInfinity ? std::numeric_limits<double>::infinity()
                                               : std::ldexp(bits - (steps << kFractionBits),
                                                            kMinExponent + steps - kFractionBits);
    return (stored & kSignBit) != 0 ? -magnitude : magnitude;
  }
};

// Elements move through memcpy because a buffer over the caller's memory may be unaligned.
template <typename Codec>
void Write(std::byte* destination, const float* source, size_t count, double scale) {
  for (size_t i = 0; i < count; ++i) {
    // NaN is replaced before encoding because the saturating helpers do not accept it.
    const auto stored = Codec::Encode(std::isnan(source[i]) ? 0.0 : source[i] / scale);
    std::memcpy(destination + i * sizeof stored, &stored, sizeof stored);
  }
}

template <typename Codec>
void Read(float* destination, const std::byte* source, size_t count, double scale) {
  for (size_t i = 0; i < count; ++i) {
    typename Codec::Stored stored;
    std::memcpy(&stored, source + i * sizeof stored, sizeof stored);
    // A 32-bit integer may not fit a float exactly, so the product is formed in double and
    // narrowed once.
    destination[i] = static_cast<float>(Codec::Decode(stored) * scale);
  }
}

struct Converter {
  bool (*is_of_kind)(qel::DataType);
  int32_t bit_width;
  void (*write)(std::byte*, const float*, size_t, double);
  void (*read)(float*, const std::byte*, size_t, double);
};

template <typename Codec>
constexpr Converter MakeConverter(bool (*is_of_kind)(qel::DataType)) {
  // The width is taken from the codec's stored type, so the two cannot disagree.
  return {is_of_kind, 8 * sizeof(typename Codec::Stored), Write<Codec>, Read<Codec>};
}

bool IsFloat(qel::DataType type) { return type.kind == qel::DataType::kFloat; }

constexpr Converter kConverters[] = {
    MakeConverter<IntegerCodec<int8_t>>(pelora::IsSignedInteger),
    MakeConverter<IntegerCodec<int16_t>>(pelora::IsSignedInteger),
    MakeConverter<IntegerCodec<int32_t>>(pelora::IsSignedInteger),
    MakeConverter<IntegerCodec<uint8_t>>(pelora::IsUnsignedInteger),
    MakeConverter<IntegerCodec<uint16_t>>(pelora::IsUnsignedInteger),
    MakeConverter<IntegerCodec<uint32_t>>(pelora::IsUnsignedInteger),
    MakeConverter<Float16Codec>(IsFloat),
    MakeConverter<Float32Codec>(IsFloat),
};

const Converter& FindConverter(const qel::Tensor& tensor) {
  const qel::DataType type = tensor.data_type();
  for (const Converter& converter : kConverters) {
    // The width must match exactly: a 12-bit integer occupies two bytes but finds no converter.
    if (converter.is_of_kind(type) && converter.bit_width == type.bit_width) return converter;
  }
  throw std::invalid_argument("Cannot convert the data type of tensor " + tensor.name());
}

std::byte* FirstElements(const mosk::TensorBuffer& buffer, size_t count) {
  const qel::Tensor& tensor = *buffer.get_tensor();
  const mosk::TensorBuffer::Data data = buffer.data({});
  // Dividing the size avoids the overflow that multiplying a huge count could cause.
  if (count > data.size / pelora::ElementSize(tensor.data_type())) {
    throw std::out_of_range("Cannot copy more elements than there are in tensor " + tensor.name());
  }
  return static_cast<std::byte*>(data.address);
}

std::vector<float> ScalesOf(const std::vector<mosk::TensorBuffer*>& buffers) {
  std::vector<float> scales;
  scales.reserve(buffers.size());
  for (const mosk::TensorBuffer* buffer : buffers) {
    scales.push_back(pelora::ScaleOf(*buffer->get_tensor()));
  }
  return scales;
}

}  // namespace

std::vector<float> get_input_scale_factors(const mosk::RunnerExt* runner) {
  return ScalesOf(runner->input_buffers());
}

std::vector<float> get_output_scale_factors(const mosk::RunnerExt* runner) {
  return ScalesOf(runner->output_buffers());
}

void copy_buffer(mosk::TensorBuffer* destination, const float* source, size_t count) {
  const qel::Tensor& tensor = *destination->get_tensor();
  const Converter& converter = FindConverter(tensor);
  // Lives to the end of the function, so it covers each element and restores the host's mode even
  // if FirstElements throws.
  const pelora::NearestRounding rounding;
  converter.write(FirstElements(*destination, count), source, count, pelora::ScaleOf(tensor));
}

void copy_buffer(float* destination, size_t count, const mosk::TensorBuffer* source) {
  const qel::Tensor& tensor = *source->get_tensor();
  const Converter& converter = FindConverter(tensor);
  const pelora::NearestRounding rounding;
  converter.read(destination, FirstElements(*source, count), count, pelora::ScaleOf(tensor));
}

}  // namespace Tarvex
