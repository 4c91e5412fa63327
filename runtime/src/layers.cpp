/*
 * Runs a single layer on the calling thread, from the bytes of its input tensor to those of its
 * output tensor. RunLayer lets the operation's type choose the overload of Run. The loops check no
 * bounds and rely on Validate having matched the shapes to the operation.
 */
#include "layers.h"

#include <algorithm>

#include "rounding.h"

namespace pelora {
namespace {

void Run(const Pad& pad, const Operand& input, const Operand& output) {
  const Nhwc in(input.tensor);
  const Nhwc out(output.tensor);
  const size_t pixel_size = in.channels * ElementSize(input.tensor.data_type());
  const size_t row_size = in.width * pixel_size;
  // The border is cleared for every job: a caller may have written into an output buffer.
  std::fill(output.bytes.begin(), output.bytes.end(), int8_t{0});
  for (size_t image = 0; image < in.images; ++image) {
    for (size_t y = 0; y < in.height; ++y) {
      // With top 1, left 2 and an output 8 pixels wide, the first input row of image 0 lands at
      // pixel (0 + 1 + 0) * 8 + 2 = 10.
      const size_t first_pixel = (image * out.height + pad.top + y) * out.width + pad.left;
      std::copy_n(&input.bytes[(image * in.height + y) * row_size], row_size,
                  &output.bytes[first_pixel * pixel_size]);
    }
  }
}

// A row of a filter and the pixels beneath it are both contiguous, so the inner loop vectorises.
struct Window {
  // The sum needs no wider type, since a convolution whose sums could leave 32 bits is rejected on
  // loading.
  int32_t Dot(const int8_t* pixels, const int8_t* filter) const {
    int32_t sum = 0;
    for (size_t row = 0; row < rows; ++row) {
      for (size_t i = 0; i < row_size; ++i) {
        sum += pixels[row * input_row_size + i] * filter[row * row_size + i];
      }
    }
    return sum;
  }

  size_t rows;
  size_t row_size;
  size_t input_row_size;
};

void Run(const Convolution& conv, const Operand& input, const Operand& output) {
  const NearestRounding rounding;
  const Nhwc in(input.tensor);
  const Nhwc out(output.tensor);
  const Window window{conv.kernel_height, conv.kernel_width * in.channels, in.width * in.channels};
  // Turns a sum into output units. With scales of 0.5 for input and weights and 1 for the output,
  // the factor is 0.25, and a sum of 10 becomes 2.5, stored as 3.
  const double rescale = double{input.tensor.scale()} * conv.weight_scale / output.tensor.scale();
  // Scales are positive, so clamping the integer sum at 0 equals clamping the real value.
  // INT32_MIN leaves the sum alone.
  const int32_t lowest_sum = conv.relu ? 0 : INT32_MIN;

  int8_t* result = output.bytes.data();
  for (size_t image = 0; image < out.images; ++image) {
    for (size_t y = 0; y < out.height; ++y) {
      const int8_t* row =
          &input.bytes[(image * in.height + y * conv.stride_y) * window.input_row_size];
      for (size_t x = 0; x < out.width; ++x) {
        const int8_t* pixels = row + x * conv.stride_x * in.channels;
        const int8_t* filter = conv.weights.data();
        // There is one bias and one filter for each output channel. Channels vary fastest in the
        // output, so result simply advances.
        for (const int32_t bias : conv.bias) {
          const int32_t sum = std::max(bias + window.Dot(pixels, filter), lowest_sum);
          *result++ = RoundSaturated<int8_t>(sum * rescale);
          filter += window.rows * window.row_size;
        }
      }
    }
  }
}

void Run(const Copy&, const Operand& input, const Operand& output) {
  std::copy(input.bytes.begin(), input.bytes.end(), output.bytes.begin());
}

}  // namespace

void RunLayer(const Operation& operation, const Operand& input, const Operand& output) {
  std::visit([&](const auto& chosen) { Run(chosen, input, output); }, operation);
}

}  // namespace pelora
