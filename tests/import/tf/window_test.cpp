/*
 * Checks how strides, kernel sizes, dilations and paddings are read from convolution and pooling
 * nodes. Small helpers write the attributes and a node n, which is imported after its operands,
 * and the params of n are compared as text or as lists. The data format decides which two of the
 * four values are height and width.
 */
#include "import/tf/graph_text.h"

namespace OBX::test::tf {
namespace {

std::string Operands() { return Input("x") + Const("w", {1, 1, 3, 3}); }
std::string Conv(const std::string& attributes) {
  return Node("n", "Conv2D", {"x", "w"}, attributes);
}
std::string Pool(const std::string& attributes) { return Node("n", "MaxPool", {"x"}, attributes); }

// The first input is a placeholder here, so its values cannot be known at import; the data is the
// third input.
std::string Backprop(const std::string& attributes) {
  return Node("n", "Conv2DBackpropInput", {"x", "w", "x"}, attributes);
}

// The four values differ, so a result shows which positions were read: strides 2, 3 for NHWC and
// 3, 4 for NCHW.
std::string Window(const std::string& padding) {
  return String("padding", padding) + Ints("strides", {1, 2, 3, 4}) + Ints("ksize", {5, 6, 7, 8});
}

std::string Describe(const auto& params) {
  return Text(static_cast<int>(params.padding_type), " strides ", Join(params.strides), " pads [",
              Join(params.pads_begin), "] [", Join(params.pads_end), "]");
}

TEST(TfWindows, HeightAndWidthFollowTheDataFormat) {
  // The values are pairs of before and after for each dimension. NHWC takes H from (2, 3) and W
  // from (4, 5), hence begins [2, 4] and ends [3, 5]; NCHW takes (4, 5) and (6, 7).
  const std::string padded =
      Window("EXPLICIT") + Ints("explicit_paddings", {0, 1, 2, 3, 4, 5, 6, 7});
  const struct {
    std::string attributes;
    std::string window;
    Uint32s kernel;
  } cases[] = {
      {Window("SAME"), "615 strides 2, 3 pads [] []", {6, 7}},
      {Window("VALID") + String("data_format", "NDHWC"), "620 strides 2, 3 pads [] []", {6, 7}},
      {Window("SAME") + String("data_format", "NCHW"), "615 strides 3, 4 pads [] []", {7, 8}},
      {padded + String("data_format", "NHWC"), "605 strides 2, 3 pads [2, 4] [3, 5]", {6, 7}},
      {padded + String("data_format", "NCHW"), "605 strides 3, 4 pads [4, 6] [5, 7]", {7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    // The same numbers as ksize, so that the kernel column serves for the convolutions' dilations
    // and the pool's kernel size. Pooling ignores dilations and keeps 1, 1.
    const std::string attributes = c.attributes + Ints("dilations", {5, 6, 7, 8});
    for (const std::string& node : {Conv(attributes), Backprop(attributes)}) {
      const auto conv = ImportN<ConvParams>(Operands() + node);
      EXPECT_EQ(Describe(conv), c.window);
      EXPECT_EQ(conv.dilations, c.kernel);
    }
    const auto pool = ImportN<MaxPoolParams>(Operands() + Pool(attributes));
    EXPECT_EQ(Describe(pool), c.window);
    EXPECT_EQ(pool.kernel_size, c.kernel);
    EXPECT_EQ(pool.dilations, (Uint32s{1, 1}));
  }
}

TEST(TfWindows, OptionalAttributes) {
  const auto plain = ImportN<Conv2DTransposeParams>(Operands() + Backprop(Window("SAME")));
  EXPECT_EQ(plain.dilations, (Uint32s{1, 1}));
  EXPECT_EQ(plain.output_shape, Uint32s{});
  const auto sized = ImportN<Conv2DTransposeParams>(
      Operands() +
      Backprop(Window("SAME") + String("data_format", "NCHW") + Ints("output_shape", {64, 32})));
  EXPECT_EQ(sized.output_shape, (Uint32s{64, 32}));
}

TEST(TfWindows, Refusals) {
  const std::string same = String("padding", "SAME");
  const std::string nhwc = Window("EXPLICIT") + String("data_format", "NHWC");
  // W is at index 2 in NHWC and 3 in NCHW, so at least 3 or 4 values are needed. EXPLICIT padding
  // demands a data_format, which is optional otherwise, and refuses NDHWC, which passes with VALID
  // above. Strides given as a single int count as a list of 0 values.
  ExpectRefusals(Operands(),
                 {
                     {Conv(""), Missing("padding")},
                     {Conv(same), Missing("strides")},
                     {Pool(""), Missing("ksize")},
                     {Conv(Window("same")), Internal("Unknown padding: same")},
                     {Conv(Int("padding", 1)), Internal("Unknown padding: ")},
                     {Conv(same + Int("strides", 1)),
                      Internal("Too few values in strides: 0, expected at least: 3")},
                     {Pool(Ints("ksize", {1, 2, 2}) + String("data_format", "NCHW")),
                      Internal("Too few values in ksize: 3, expected at least: 4")},
                     {Backprop(Window("SAME") + Ints("output_shape", {1})),
                      Internal("Too few values in output_shape: 1, expected at least: 2")},
                     {Conv(same + Ints("strides", {1, kWide, 1, 1})), TooWide()},
                     {Conv(Window("EXPLICIT")), Missing("data_format")},
                     {Pool(nhwc), Missing("explicit_paddings")},
                     {Conv(Window("EXPLICIT") + String("data_format", "NDHWC")),
                      Unsupported("Unsupported data format: NDHWC")},
                     {Conv(nhwc + Ints("explicit_paddings", Dims(6))),
                      BadParam("Bad explicit_paddings parameter: 6, expected: 8")},
                 });
}

}  // namespace
}  // namespace OBX::test::tf
