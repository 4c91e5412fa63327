#include "ops/layouts.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "support/outcome.h"

namespace OBX::test {
namespace {

using Axes = std::vector<uint32_t>;

std::string Describe(Layout layout) {
  const LayoutInfo& info = GetLayoutInfo(layout);
  const std::array axes = {info.n_axis, info.c_axis, info.d_axis, info.h_axis,
                           info.w_axis, info.i_axis, info.o_axis};
  return Text(info.rank, " ", info.spatial_dims, " [", Join(axes, " "), "] ", info.counterpart,
              " [", Join(GetLayoutPermutation(layout), " "), "]");
}

TEST(Layouts, EachHasItsAxesCounterpartAndPermutation) {
  EXPECT_EQ(Describe(OBX_LAYOUT_SCALAR), "0 0 [-1 -1 -1 -1 -1 -1 -1] Undefined []");
  EXPECT_EQ(Describe(OBX_LAYOUT_C), "1 0 [-1 0 -1 -1 -1 -1 -1] Undefined [0]");
  EXPECT_EQ(Describe(OBX_LAYOUT_NC), "2 0 [0 1 -1 -1 -1 -1 -1] Undefined [0 1]");
  EXPECT_EQ(Describe(OBX_LAYOUT_HW), "2 2 [-1 -1 -1 0 1 -1 -1] Undefined [0 1]");
  EXPECT_EQ(Describe(OBX_LAYOUT_CHW), "3 2 [-1 0 -1 1 2 -1 -1] HWC [0 1 2]");
  EXPECT_EQ(Describe(OBX_LAYOUT_HWC), "3 2 [-1 2 -1 0 1 -1 -1] CHW [1 2 0]");
  EXPECT_EQ(Describe(OBX_LAYOUT_NCHW), "4 2 [0 1 -1 2 3 -1 -1] NHWC [0 3 1 2]");
  EXPECT_EQ(Describe(OBX_LAYOUT_NHWC), "4 2 [0 3 -1 1 2 -1 -1] NCHW [0 1 2 3]");
  EXPECT_EQ(Describe(OBX_LAYOUT_OIHW), "4 2 [-1 -1 -1 2 3 1 0] HWIO [3 2 0 1]");
  EXPECT_EQ(Describe(OBX_LAYOUT_HWIO), "4 2 [-1 -1 -1 0 1 2 3] OIHW [0 1 2 3]");
}

TEST(Layouts, LookupsFailOutsideTheirTables) {
  const Outcome missing = Internal("invalid unordered_map<K, T> key");
  EXPECT_EQ(Try([] { GetLayoutInfo(OBX_LAYOUT_UNDEFINED); }), missing);
  EXPECT_EQ(Try([] { GetLayoutName(OBX_LAYOUT_HWIO); }), missing);
  EXPECT_EQ(Try([] { GetLayoutFromName("OIHW"); }), missing);
  EXPECT_EQ(GetLayoutFromName("NW"), OBX_LAYOUT_NC);
}

TEST(Layouts, SearchesSettleTiesInOrder) {
  EXPECT_EQ(GetLayoutFromPermutation(Axes{0, 1}), OBX_LAYOUT_NC);
  EXPECT_EQ(GetLayoutFromPermutation(Axes{0, 1, 2, 3}), OBX_LAYOUT_NHWC);
  EXPECT_EQ(GetLayoutFromPermutation(Axes{2, 0, 1}), OBX_LAYOUT_UNDEFINED);
  EXPECT_EQ(GetLayoutFromPermutation({}), OBX_LAYOUT_UNDEFINED);

  const std::pair<const char*, Layout> patterns[] = {
      {"", OBX_LAYOUT_SCALAR},      {"??", OBX_LAYOUT_NC},         {"???", OBX_LAYOUT_CHW},
      {"????", OBX_LAYOUT_NCHW},    {"HW?", OBX_LAYOUT_HWC},       {"?HWC", OBX_LAYOUT_NHWC},
      {"C?", OBX_LAYOUT_UNDEFINED}, {"HW??", OBX_LAYOUT_UNDEFINED}};
  for (const auto& [pattern, layout] : patterns) {
    EXPECT_EQ(FindLayoutByPattern(pattern), layout) << pattern;
  }
}

TEST(Layouts, RemovingAxesNamesWhatIsLeft) {
  const std::tuple<Layout, Axes, Layout> cases[] = {
      {OBX_LAYOUT_NHWC, {1, 2}, OBX_LAYOUT_NC},  {OBX_LAYOUT_NCHW, {1, 2}, OBX_LAYOUT_NC},
      {OBX_LAYOUT_NHWC, {0, 0}, OBX_LAYOUT_HWC}, {OBX_LAYOUT_HW, {1, 0}, OBX_LAYOUT_SCALAR},
      {OBX_LAYOUT_C, {5}, OBX_LAYOUT_C},         {OBX_LAYOUT_NCHW, {1}, OBX_LAYOUT_UNDEFINED}};
  for (const auto& [layout, axes, rest] : cases) EXPECT_EQ(RemoveLayoutAxes(layout, axes), rest);
}

TEST(Layouts, AxesAreNormalisedWithinTheRank) {
  EXPECT_EQ(NormalizeAxis(-4, 4), 0);
  EXPECT_EQ(NormalizeAxis(3, 4), 3);
  EXPECT_EQ(Try([] { NormalizeAxis(-5, 4); }),
            Unsupported("Axis value -5 is out of the range: [-4, 4)"));
  EXPECT_EQ(Try([] { NormalizeAxis(0, 0); }),
            Unsupported("Axis value 0 is out of the range: [-0, 0)"));
}

}  // namespace
}  // namespace OBX::test
