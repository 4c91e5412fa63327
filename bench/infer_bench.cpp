/*
 * Measures what obxInfer adds to the work of the runner beneath it. One benchmark sets a whole
 * inference against a submit and wait on a runner built directly from the same serialized model;
 * the other compares two input sizes where the runner has next to nothing to do. Models are built
 * and bound beforehand, so only the runs are timed.
 */
#include <vector>

#include "backend/vqu/model.h"
#include "ombrix.h"
#include "pelora/tarvex.h"
#include "ratio.h"
#include "support/models.h"

namespace OBX::bench {
namespace {

double SecondsToInfer(const test::BoundModel& bound, int times) {
  return Seconds([&] {
    for (int i = 0; i < times; ++i) Require(obxInfer(bound.model.get()));
  });
}

void InferWithoutACopyVsTheRunnerAlone(benchmark::State& state) {
  const qtest::Model source = qtest::PadConvModel(qtest::SamplePadConv({1, 224, 224, 3}, 8));
  const test::BoundModel bound(test::MakeModel(source));

  const std::vector<uint8_t> bytes = qtest::Serialize(source);
  const auto graph = qel::Graph::deserialize_from_memory(bytes.data(), bytes.size());
  // The attributes go on the subgraph before the runner is created from it.
  VQU::Model::SetRunnerAttributes(*graph->root_subgraph());
  const auto runner = Tarvex::create_graph_runner(graph->root_subgraph(), nullptr, false);
  const auto run = [&] {
    runner->wait(runner->submit(runner->input_buffers(), runner->output_buffers()).job, -1);
  };
  ReportRatio(
      state, 1.1, [&] { return SecondsToInfer(bound, 1); }, [&] { return Seconds(run); });
}
BENCHMARK(InferWithoutACopyVsTheRunnerAlone)->Iterations(50);

// It strides over all but one pixel, so the runner's work is next to none at any size, and what
// remains is the library's share.
test::BoundModel MakeOnePixelModel(uint32_t side) {
  const auto dim = static_cast<int32_t>(side);
  const qtest::Convolution conv{.weights = {1}, .bias = {0}, .stride_y = side, .stride_x = side};
  qtest::Model source = qtest::CopyModel(qtest::kInt8, {1, 1, 1, 1});
  // Only the input grows: at a side of 4096 it is 4096 x 4096 one-byte values, or 16 MiB, and at 4
  // it is 16 bytes.
  source.tensors[0].shape = {1, dim, dim, 1};
  source.children[0].layers[0].operation = conv;
  return test::BoundModel(test::MakeModel(source));
}

void InferOverheadAt16MiBVs16Bytes(benchmark::State& state) {
  const test::BoundModel large = MakeOnePixelModel(4096), small = MakeOnePixelModel(4);
  ReportRatio(
      state, 1.5, [&] { return SecondsToInfer(large, 1000); },
      [&] { return SecondsToInfer(small, 1000); });
}
BENCHMARK(InferOverheadAt16MiBVs16Bytes)->Iterations(50);

}  // namespace
}  // namespace OBX::bench
