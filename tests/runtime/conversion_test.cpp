#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numeric>

#include "runtime/loading.h"

namespace qtest {
namespace {

using testing::ElementsAre;

template <typename T>
std::vector<T> Stored(Type type, float scale, const std::vector<float>& values) {
  const auto runner = MakeRunner(CopyModel(type, {static_cast<int32_t>(values.size())}, scale));
  Tarvex::copy_buffer(runner->input_buffers()[0], values.data(), values.size());
  return Contents<T>(runner->input_buffers()[0]);
}

template <typename T>
std::vector<float> Real(Type type, float scale, const std::vector<T>& stored) {
  const auto runner = MakeRunner(CopyModel(type, {static_cast<int32_t>(stored.size())}, scale));
  Fill(runner->input_buffers()[0], stored);
  std::vector<float> values(stored.size());
  Tarvex::copy_buffer(values.data(), values.size(), runner->input_buffers()[0]);
  return values;
}

template <typename T>
void ExpectIntegerConversions(Type type) {
  constexpr T kMin = std::numeric_limits<T>::min(), kMax = std::numeric_limits<T>::max();
  EXPECT_EQ(Stored<T>(type, 0.5f, {1.2f, 1.25f, -1.25f, NAN, 1e30f, -INFINITY}),
            (std::vector<T>{2, 3, static_cast<T>(kMin < 0 ? -3 : 0), 0, kMax, kMin}));
  EXPECT_THAT(Real<T>(type, 0.5f, {3, kMin, kMax}),
              ElementsAre(1.5f, static_cast<float>(kMin) / 2, static_cast<float>(kMax) / 2));
}

TEST(CopyBuffer, ScalesRoundsAndSaturatesIntegers) {
  ExpectIntegerConversions<int8_t>(kInt8);
  ExpectIntegerConversions<int16_t>(kInt16);
  ExpectIntegerConversions<int32_t>(kInt32);
  ExpectIntegerConversions<uint8_t>(kUint8);
  ExpectIntegerConversions<uint16_t>(kUint16);
  ExpectIntegerConversions<uint32_t>(kUint32);
  ExpectIntegerConversions<int8_t>({qel::DataType::kSignedFixed, 8});
  ExpectIntegerConversions<uint8_t>({qel::DataType::kUnsignedFixed, 8});
}

TEST(CopyBuffer, ConvertsFloatingPoint) {
  EXPECT_THAT(Stored<float>(kFloat32, 0.5f, {1.25f, NAN, FLT_MAX}), ElementsAre(2.5f, 0, FLT_MAX));
  EXPECT_THAT(Stored<uint16_t>(kFloat16, 1, {-2, 0x1p-24f, 2049, 2051, 2047.75f, 1e9f, NAN}),
              ElementsAre(0xc000, 1, 0x6800, 0x6802, 0x6800, 0x7bff, 0));
  EXPECT_THAT(Real<uint16_t>(kFloat16, 2, {0x3c00, 0xfc00, 0x7e00}),
              ElementsAre(2, -INFINITY, testing::IsNan()));

  std::vector<uint16_t> finite(0x7c00);
  std::iota(finite.begin(), finite.end(), uint16_t{0});
  EXPECT_EQ(Stored<uint16_t>(kFloat16, 1, Real(kFloat16, 1, finite)), finite);
}

TEST(CopyBuffer, NeitherFollowsNorChangesTheRoundingMode) {
  const std::vector<int8_t> stored = SampleValues(64);
  const std::vector<float> real = Real(kInt8, 0.1f, stored);
  const std::vector<uint16_t> halves = Stored<uint16_t>(kFloat16, 1, real);
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    EXPECT_EQ(Real(kInt8, 0.1f, stored), real);
    EXPECT_EQ(Stored<int8_t>(kInt8, 0.1f, real), stored);
    EXPECT_EQ(Stored<uint16_t>(kFloat16, 1, real), halves);
    EXPECT_EQ(std::fegetround(), mode);
  }
  std::fesetround(FE_TONEAREST);
}

TEST(CopyBuffer, StaysWithinTheCountAndTheBuffer) {
  std::vector<uint8_t> memory(6, 9);
  const auto tensor = qel::Tensor::create("t", {2}, {qel::DataType::kSigned, 16});
  mosk::CpuFlatTensorBuffer buffer(&memory[1], tensor.get());
  float values[] = {1, 2, 3};
  EXPECT_THROW(Tarvex::copy_buffer(&buffer, values, 3), std::out_of_range);
  EXPECT_THROW(Tarvex::copy_buffer(values, 3, &buffer), std::out_of_range);
  Tarvex::copy_buffer(&buffer, values, 1);
  EXPECT_THAT(memory, ElementsAre(9, 1, 0, 9, 9, 9));
}

TEST(CopyBuffer, RefusesATypeWithoutAKnownEncoding) {
  EXPECT_THROW(Stored<uint8_t>(kFloat8, 1, {1}), std::invalid_argument);
}

}  // namespace
}  // namespace qtest
