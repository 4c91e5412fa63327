/*
 * Answers questions about tensor layouts from one constant table, whose rows are computed at
 * compile time from the letters of their axes. Lookups by code go through GetRow and throw when no
 * row fits, while searches walk the rows in order and give Undefined. The table lives as long as
 * the process, so the references, spans and names handed out stay valid.
 */
#include "ops/layouts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "diagnostics/exception.h"
#include "diagnostics/printers.h"

namespace OBX {
namespace {

// All that is known of a layout follows from its letters and those of its family's reference.
struct LayoutRow {
  constexpr LayoutRow(Layout code, std::string_view axes, std::string_view reference,
                      Layout counterpart = OBX_LAYOUT_UNDEFINED)
      : layout(code), letters(axes) {
    const auto position = [axes](char letter) {
      const size_t index = axes.find(letter);
      return index == std::string_view::npos ? -1 : static_cast<int64_t>(index);
    };
    info = {.rank = axes.size(),
            .spatial_dims = position('H') >= 0 && position('W') >= 0 ? 2U : 0U,
            .n_axis = position('N'),
            .c_axis = position('C'),
            .d_axis = position('D'),
            .h_axis = position('H'),
            .w_axis = position('W'),
            .i_axis = position('I'),
            .o_axis = position('O'),
            .counterpart = counterpart};
    for (size_t axis = 0; axis < axes.size(); ++axis) {
      // Each letter must occur in the reference. NCHW against NHWC gives {0, 3, 1, 2}, since C
      // stands at 3, H at 1 and W at 2 there.
      permutation[axis] = static_cast<uint32_t>(reference.find(axes[axis]));
    }
  }

  // An O axis marks a weight layout, which the searches by name and by pattern pass over.
  bool HasName() const { return info.o_axis < 0; }

  Layout layout;
  std::string_view letters;
  LayoutInfo info{};
  // Entries from the rank up stay 0 and mean nothing, so GetLayoutPermutation cuts the span at the
  // rank.
  std::array<uint32_t, 4> permutation{};
};

// The order settles ties: the first row that fits a pattern or a permutation wins.
constexpr LayoutRow kLayouts[] = {
    {OBX_LAYOUT_SCALAR, "", ""},
    {OBX_LAYOUT_NCHW, "NCHW", "NHWC", OBX_LAYOUT_NHWC},
    {OBX_LAYOUT_NC, "NC", "NC"},
    {OBX_LAYOUT_CHW, "CHW", "CHW", OBX_LAYOUT_HWC},
    {OBX_LAYOUT_HW, "HW", "HW"},
    {OBX_LAYOUT_NHWC, "NHWC", "NHWC", OBX_LAYOUT_NCHW},
    {OBX_LAYOUT_HWC, "HWC", "CHW", OBX_LAYOUT_CHW},
    {OBX_LAYOUT_C, "C", "C"},
    {OBX_LAYOUT_OIHW, "OIHW", "HWIO", OBX_LAYOUT_HWIO},
    {OBX_LAYOUT_HWIO, "HWIO", "HWIO", OBX_LAYOUT_OIHW},
};

// Callers see this text, on every platform.
[[noreturn]] void RefuseKey() { throw std::out_of_range("invalid unordered_map<K, T> key"); }

const LayoutRow& GetRow(Layout layout) {
  const LayoutRow* row = std::ranges::find(kLayouts, layout, &LayoutRow::layout);
  if (row == std::end(kLayouts)) RefuseKey();
  return *row;
}

Layout FindLayoutByName(std::string_view letters) {
  // NW has no row, yet RemoveLayoutAxes can produce it: NCHW without axes 1 and 2 leaves N and W.
  if (letters == "NW") return OBX_LAYOUT_NC;
  for (const LayoutRow& row : kLayouts) {
    if (row.HasName() && row.letters == letters) return row.layout;
  }
  return OBX_LAYOUT_UNDEFINED;
}

}  // namespace

const LayoutInfo& GetLayoutInfo(Layout layout) { return GetRow(layout).info; }

void CheckLayoutConversion(Layout from, Layout to, Status status) {
  // This lookup runs even when both layouts are the same, so an unknown `from` throws
  // std::out_of_range and not an Exception with `status`.
  const Layout counterpart = GetLayoutInfo(from).counterpart;
  if (to != from && to != counterpart) {
    throw Exception(status) << "Cannot convert " << from << " layout to " << to;
  }
}

std::span<const uint32_t> GetLayoutPermutation(Layout layout) {
  const LayoutRow& row = GetRow(layout);
  return {row.permutation.data(), row.info.rank};
}

Layout GetLayoutFromPermutation(std::span<const uint32_t> permutation) {
  if (permutation.empty()) return OBX_LAYOUT_UNDEFINED;
  for (const LayoutRow& row : kLayouts) {
    // Several rows share a permutation: {0, 1, 2, 3} belongs to NHWC and HWIO, and NHWC wins by
    // standing first. {1, 2, 0} can only be HWC.
    if (std::ranges::equal(GetLayoutPermutation(row.layout), permutation)) return row.layout;
  }
  return OBX_LAYOUT_UNDEFINED;
}

std::string_view GetLayoutName(Layout layout) {
  const LayoutRow& row = GetRow(layout);
  if (!row.HasName()) RefuseKey();
  return row.letters;
}

Layout GetLayoutFromName(std::string_view letters) {
  const Layout layout = FindLayoutByName(letters);
  if (layout == OBX_LAYOUT_UNDEFINED) RefuseKey();
  return layout;
}

Layout FindLayoutByPattern(std::string_view pattern) {
  const auto fits = [](char wanted, char letter) { return wanted == '?' || wanted == letter; };
  for (const LayoutRow& row : kLayouts) {
    if (row.HasName() && std::ranges::equal(pattern, row.letters, fits)) return row.layout;
  }
  return OBX_LAYOUT_UNDEFINED;
}

// Throws for a weight layout, which has no name to take letters from.
Layout RemoveLayoutAxes(Layout layout, std::span<const uint32_t> axes) {
  const std::string_view letters = GetLayoutName(layout);
  std::string remaining;
  for (uint32_t axis = 0; axis < letters.size(); ++axis) {
    // `axes` holds positions in `layout`, in any order; duplicates and positions beyond the rank
    // change nothing. Removing {1, 2} from NHWC leaves NC.
    if (std::ranges::find(axes, axis) == axes.end()) remaining += letters[axis];
  }
  // NCHW without axis 0 is CHW, but without axis 3 it is NCH, which has no row and gives
  // Undefined.
  return FindLayoutByName(remaining);
}

int32_t NormalizeAxis(int32_t axis, size_t rank) {
  // The rank is made signed first, because comparing a negative int32_t with a size_t would turn
  // it into a huge number.
  const auto limit = static_cast<int32_t>(rank);
  if (axis < -limit || axis >= limit) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA)
        << "Axis value " << axis << " is out of the range: [-" << rank << ", " << rank << ")";
  }
  // With rank 4, -1 becomes 3 and -4 becomes 0, while 4 and -5 have been refused. Rank 0 refuses
  // every axis.
  return axis < 0 ? axis + limit : axis;
}

}  // namespace OBX
