// Making runners, and converting between real values and what their buffers store.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "pelora/mosk.h"
#include "pelora/qel.h"

namespace Tarvex {

// Makes a runner, which needs neither the graph nor `attrs` afterwards. Throws a std::exception
// that says why, unless:
// - `root` is a graph's root, and its "runner" (std::map<std::string, std::string>) maps "run" to
//   "libtarvex.so";
// - each child's "kernel" names the runner that its layers need: "PadKernelRunner" for padding,
//   "HvuKernelRunner" for a convolution or a copy;
// - `attrs` is null, or whichever it holds of "ctx_idx" (int32_t), "async_exec" (bool) and
//   "qos_params" (std::map<std::string, uint32_t>) are of those types;
// - `reserved` is false.
std::unique_ptr<mosk::RunnerExt> create_graph_runner(qel::Subgraph* root, const qel::Attrs* attrs,
                                                     bool reserved);

// One factor for each of the runner's buffers: a real value is the stored one times the factor.
std::vector<float> get_input_scale_factors(const mosk::RunnerExt* runner);
std::vector<float> get_output_scale_factors(const mosk::RunnerExt* runner);

// Write and read a buffer's first `count` elements as real values, whatever the host's rounding
// mode. Writing takes NaN as 0, saturates, and rounds to nearest: a tie goes away from zero for
// integers and to even for floating point.
//
// Both handle integers of 8, 16 and 32 bits, float16 and float32. For another data type, or more
// elements than the buffer has, they throw a std::logic_error and copy nothing.
void copy_buffer(mosk::TensorBuffer* destination, const float* source, size_t count);
void copy_buffer(float* destination, size_t count, const mosk::TensorBuffer* source);

}  // namespace Tarvex
