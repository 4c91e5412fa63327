#include "ops/tensor_desc.h"

#include <gtest/gtest.h>

#include "support/outcome.h"

namespace OBX::test {
namespace {

std::string Describe(DataType data_type, Layout layout, const std::vector<uint32_t>& dims) {
  const TensorDesc desc(data_type, layout, dims);
  return Text("[", Join(desc.strides), "] ", desc.element_count, " ", desc.byte_size);
}

TEST(TensorDesc, StridesAndSizesFollowTheLayoutsRank) {
  EXPECT_EQ(Describe(OBX_DTYPE_INT32, OBX_LAYOUT_SCALAR, {}), "[] 1 4");
  EXPECT_EQ(Describe(OBX_DTYPE_UINT8, OBX_LAYOUT_HWC, {4, 5, 3}), "[15, 3, 1] 60 60");
  EXPECT_EQ(Describe(OBX_DTYPE_FLOAT16, OBX_LAYOUT_NC, {2, 3, 7}), "[3, 1] 6 12");
  EXPECT_EQ(Describe(OBX_DTYPE_INT8, Layout{999}, {2, 1, 1, 1, 3}), "[3, 3, 3, 3, 1] 6 6");
  EXPECT_EQ(Describe(OBX_DTYPE_FLOAT32, OBX_LAYOUT_HW, {65535, 65537}),
            "[65537, 1] 4294967295 17179869180");
  EXPECT_EQ(Describe(OBX_DTYPE_INT8, OBX_LAYOUT_CHW, {0, 1 << 20, 1 << 20}), "[0, 0, 0] 0 0");
}

TEST(TensorDesc, RefusesWhatItCannotDescribe) {
  const auto make = [](DataType data_type, Layout layout, const std::vector<uint32_t>& dims) {
    return Try([&] { Describe(data_type, layout, dims); });
  };
  EXPECT_EQ(make(DataType{140}, OBX_LAYOUT_C, {1}),
            Internal("Unsupported tensor data type: unknown dtype 140"));
  EXPECT_EQ(make(OBX_DTYPE_INT8, OBX_LAYOUT_HW, {65536, 65536}),
            BadParam("Tensor is too large: (int8, HW, [65536, 65536])"));
  EXPECT_EQ(make(DataType{140}, OBX_LAYOUT_HW, {65536, 65536}),
            BadParam("Tensor is too large: (unknown dtype 140, HW, [65536, 65536])"));
  EXPECT_EQ(make(OBX_DTYPE_INT8, OBX_LAYOUT_NCHW, {65536, 65536, 65536, 65536}).status,
            OBX_ERROR_BAD_PARAMETER);
  EXPECT_EQ(make(OBX_DTYPE_INT8, OBX_LAYOUT_C, {1, 1, 1, 1, 1, 1}),
            BadParam("Too many dimensions: 6"));
}

}  // namespace
}  // namespace OBX::test
