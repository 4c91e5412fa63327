/*
 * Times how fast graphs of chained operations are created and joined, and divides by the number of
 * operations. The same cost is taken at 1,000,000 and at 10,000 operations and handed to
 * ReportRatio, so a cost in line with the size gives a ratio near 1, while a quadratic one would
 * give about 100. Names and input graphs are made before the clock starts, and graphs are released
 * after it stops.
 */
#include <string>
#include <vector>

#include "ombrix.h"
#include "ratio.h"

namespace OBX::bench {
namespace {

// A Placeholder and a chain of Relus, so that the last operation is the only output.
GraphHandle BuildChain(const std::vector<std::string>& names) {
  GraphHandle graph = nullptr;
  Require(obxCreateGraph(nullptr, &graph));
  OpDesc desc = {
      OBX_OP_PLACEHOLDER, nullptr, {.placeholder = {{OBX_DTYPE_FLOAT32, OBX_LAYOUT_C, {8}}}}};
  for (const std::string& name : names) {
    desc.op_name = name.c_str();
    OperationHandle op = nullptr;
    Require(obxCreateOperation(graph, &desc, &op));
    // The new operation becomes the input of the next Relu, whose name the next pass sets.
    desc = {OBX_OP_RELU, nullptr, {.unary = {op}}};
  }
  return graph;
}

std::vector<std::string> MakeNames(const std::string& prefix, size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

double SecondsPerCreation(size_t count) {
  const std::vector<std::string> names = MakeNames("op", count);
  GraphHandle graph = nullptr;
  const double seconds = SecondsFromColdHeap([&] { graph = BuildChain(names); });
  obxReleaseGraph(graph);
  return seconds / static_cast<double>(count);
}

void CreateOperationAtAMillionVsTenThousand(benchmark::State& state) {
  ReportRatio(
      state, 2.5, [] { return SecondsPerCreation(1'000'000); },
      [] { return SecondsPerCreation(10'000); });
}
BENCHMARK(CreateOperationAtAMillionVsTenThousand)->Iterations(5);

double SecondsPerJoinedOperation(size_t count) {
  const std::vector<std::string> head_names = MakeNames("head", count / 2);
  const std::vector<std::string> tail_names = MakeNames("tail", count / 2);
  GraphHandle head = BuildChain(head_names);
  GraphHandle tail = BuildChain(tail_names);
  const char* output = head_names.back().c_str();
  const char* input = tail_names.front().c_str();
  GraphHandle joined = nullptr;
  // With a count of 10,000 this ties "head4999", the last Relu of the head, to "tail0", the
  // Placeholder of the tail.
  const double seconds = SecondsFromColdHeap(
      [&] { Require(obxConnectGraphs(head, tail, 1, &output, &input, &joined)); });
  for (GraphHandle graph : {head, tail, joined}) obxReleaseGraph(graph);
  return seconds / static_cast<double>(count);
}

void JoinPerOperationAtAMillionVsTenThousand(benchmark::State& state) {
  ReportRatio(
      state, 2.5, [] { return SecondsPerJoinedOperation(1'000'000); },
      [] { return SecondsPerJoinedOperation(10'000); });
}
BENCHMARK(JoinPerOperationAtAMillionVsTenThousand)->Iterations(5);

}  // namespace
}  // namespace OBX::bench
