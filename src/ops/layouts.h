// What the layouts mean. A lookup of a layout or a name that its table lacks throws
// std::out_of_range; a search that finds nothing gives OBX_LAYOUT_UNDEFINED.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ombrix.h"

namespace OBX {

// An axis that the layout lacks has the position -1.
struct LayoutInfo {
  size_t rank;
  size_t spatial_dims;
  int64_t n_axis;
  int64_t c_axis;
  int64_t d_axis;
  int64_t h_axis;
  int64_t w_axis;
  int64_t i_axis;
  int64_t o_axis;
  Layout counterpart;  // The other layout of the same axes, if there is one.
};

const LayoutInfo& GetLayoutInfo(Layout layout);

// Fails with `status` unless `to` is `from` itself or its counterpart.
void CheckLayoutConversion(Layout from, Layout to, Status status);

// Where each axis stands in the reference layout of the family: NHWC, HWIO, CHW, or the layout
// itself.
std::span<const uint32_t> GetLayoutPermutation(Layout layout);

// Never Scalar or HWIO, and NC rather than HW.
Layout GetLayoutFromPermutation(std::span<const uint32_t> permutation);

// The letters of the axes. The weight layouts have none.
std::string_view GetLayoutName(Layout layout);
Layout GetLayoutFromName(std::string_view letters);

// The first layout whose letters fit the pattern, in which "?" stands for any one of them.
Layout FindLayoutByPattern(std::string_view pattern);

// The layout of the axes that remain.
Layout RemoveLayoutAxes(Layout layout, std::span<const uint32_t> axes);

// Counts a negative axis from the end, and refuses one outside [-rank, rank).
int32_t NormalizeAxis(int32_t axis, size_t rank);

}  // namespace OBX
