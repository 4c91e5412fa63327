/*
 * Pins down the text forms that log lines and error messages are built from, and the messages of
 * the argument checks. Text joins its arguments into one string, and Try turns a thrown failure
 * into an Outcome that can be compared.
 */
#include "diagnostics/printers.h"

#include <gtest/gtest.h>

#include <locale>
#include <vector>

#include "diagnostics/checks.h"
#include "support/outcome.h"

namespace OBX::test {
namespace {

TEST(Printers, CodesPrintByNameOrInTheirFallbackForm) {
  EXPECT_EQ(Text(OBX_ERROR_OUT_OF_MEMORY), "OBX_ERROR_OUT_OF_MEMORY");
  EXPECT_EQ(Text(Status{-120}), "unknown status(-120)");
  EXPECT_EQ(Text(OBX_DTYPE_UINT16, " ", DataType{7}), "uint16 unknown dtype 7");
  EXPECT_EQ(Text(OBX_LAYOUT_SCALAR, " ", Layout{-1}), "Scalar Unknown(-1)");
  EXPECT_EQ(Text(OBX_ACCESS_MODE_DEVICE_ONLY, " ", AccessMode{1}), "DeviceOnly Unknown(1)");
  EXPECT_EQ(Text(OBX_GRAPH_FORMAT_TF_TEXT, " ", GraphFormat{}), "tf-text Undefined");
  // This format has no name of its own in the printer, so it appears as its number.
  EXPECT_EQ(Text(OBX_GRAPH_FORMAT_JMODEL_BUFFER), "Unknown(500)");
}

TEST(Printers, TensorInfoShowsAsManyDimensionsAsItsLayoutHas) {
  // A zero dimension prints as "?". NCHW has four dimensions, so the 7 in fifth place is left out.
  EXPECT_EQ(Text(TensorInfo{OBX_DTYPE_FLOAT32, OBX_LAYOUT_NCHW, {1, 3, 0, 224, 7}}),
            "(float32, NCHW, [1, 3, ?, 224])");
  EXPECT_EQ(Text(TensorInfo{OBX_DTYPE_FLOAT16, OBX_LAYOUT_UNDEFINED, {5, 5}}),
            "(float16, Undefined, [])");
  // For an unknown layout the number of dimensions is unknown too, so all five are shown.
  EXPECT_EQ(Text(TensorInfo{DataType{}, Layout{999}, {4294967295}}),
            "(unknown dtype 0, Unknown(999), [4294967295, ?, ?, ?, ?])");
}

TEST(Printers, PointersStringsAndLists) {
  // Pointers have a fixed width of 16 upper-case hex digits, whatever the platform's own format
  // is.
  EXPECT_EQ(Text(reinterpret_cast<const void*>(0xAB12)), "000000000000AB12");
  EXPECT_EQ(Text(static_cast<const char*>(nullptr), static_cast<const PathChar*>(nullptr)),
            "NULLNULL");
  EXPECT_EQ(Text(OBX_PATH("caf\u00E9")), "caf\xC3\xA9");
  EXPECT_EQ(Text(Join(std::vector{OBX_LAYOUT_NCHW, OBX_LAYOUT_C}, " or ")), "NCHW or C");
  EXPECT_EQ(Text(Join(std::vector<int>{})), "");
}

TEST(Printers, NumbersIgnoreTheHostsLocale) {
  struct Grouping : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the new facet. The global locale belongs to the whole process,
  // so it is put back below for later tests.
  const std::locale previous = std::locale::global(std::locale(std::locale(), new Grouping));
  EXPECT_EQ(Text(1234567, " ", 1234.5F, " ", 1e10F), "1234567 1234.5 1e+10");
  std::locale::global(previous);
}

TEST(Checks, NameTheArgumentAndItsValue) {
  EXPECT_EQ(Try([] { CheckNotNull(static_cast<int*>(nullptr), "graph", OBX_ERROR_BAD_PARAMETER); }),
            NullParam("graph"));
  // For an integer, zero counts as null, and the message shows the value instead of NULL.
  EXPECT_EQ(Try([] { CheckNotNull(uint64_t{0}, "num_inputs", OBX_ERROR_BAD_PARAMETER); }),
            BadParam("Bad num_inputs parameter: 0"));
  EXPECT_EQ(Try([] { CheckEqual(3, 4, "num_dims", OBX_ERROR_BAD_PARAMETER); }),
            BadParam("Bad num_dims parameter: 3, expected: 4"));
  EXPECT_EQ(Try([] { NarrowCast<uint32_t>(int64_t{-1}); }),
            Internal("Could not apply narrow cast for -1"));
  // The lowest value still fits, so the range check must include its bounds.
  EXPECT_EQ(NarrowCast<int32_t>(int64_t{INT32_MIN}), INT32_MIN);
}

}  // namespace
}  // namespace OBX::test
