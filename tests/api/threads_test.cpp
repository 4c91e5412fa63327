// Meant for the thread sanitizer: threads that share nothing but the library.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/every_kind.h"
#include "support/library_state.h"
#include "support/models.h"
#include "support/trace_recorder.h"

namespace OBX::test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 10;

constexpr const char* kOnnx = R"(graph {
  input { name: "in" type { tensor_type { elem_type: 1 } } }
  node { op_type: "Relu" input: "in" output: "out" }
})";

constexpr const char* kGraphDef = R"(
  node {
    name: "in" op: "Placeholder"
    attr { key: "dtype" value { type: DT_FLOAT } }
    attr { key: "shape" value { shape {} } }
  }
  node { name: "out" op: "Custom" input: "in" })";

void LoadAndJoin(std::string_view text, GraphFormat format, const GraphBuilder& tail) {
  const Loaded head = LoadBuffer(text, format);
  ASSERT_EQ(head.outcome, Ok());
  OpDesc desc{};
  obxGetOperationDesc(Operations(head.graph.get()).back(), &desc);
  const char* input = "x";
  GraphHandle joined = nullptr;
  ASSERT_EQ(Call(obxConnectGraphs(head.graph.get(), tail.Get(), 1, &desc.op_name, &input, &joined)),
            Ok());
  EXPECT_EQ(InputNames(GraphPtr(joined).get()), Names{"in"});
}

void Work(int thread) {
  const std::string own_error = Text("Unsupported buffer type: ", thread);
  for (int round = 0; round < kRounds; ++round) {
    LoadBuffer("", GraphFormat{thread});
    const BoundModel bound(CreateModel(LoadFile(OBX_PATH(EXAMPLE_MODEL)).graph.get()).model);
    Elements<int8_t>(bound.input)[100] = static_cast<int8_t>(thread);
    EXPECT_EQ(bound.Infer(), Ok());
    EXPECT_EQ(Elements<int8_t>(bound.output)[100], 4 * thread);

    GraphBuilder tail;
    AddEveryKind(tail);
    EXPECT_EQ(obxGetLastError(), own_error);
    LoadAndJoin(kOnnx, OBX_GRAPH_FORMAT_ONNX_TEXT, tail);
    LoadAndJoin(kGraphDef, OBX_GRAPH_FORMAT_TF_TEXT, tail);
  }
}

TEST(Threads, WorkAtOnceWhileAnotherSwitchesLoggingAndTracing) {
  const ScopedOpType custom("Custom", [](const CustomOpContext* context) {
    context->add_output(OBX_DTYPE_FLOAT32, OBX_LAYOUT_C);
  });
  const TraceRecorder recorder;
  CaptureLog([] {
    std::atomic<bool> done = false;
    std::thread switcher([&done] {
      for (int i = 0; !done; ++i) {
        obxSetLoggingEnabled(nullptr, i % 2);
        obxSetPerformanceTraceEnabled(nullptr, i % 3);
        TraceRecorder::Notify(platform::ControlCode::kEnable, static_cast<uint8_t>(i % 7));
        std::this_thread::yield();
      }
    });
    std::vector<std::thread> workers;
    workers.reserve(kThreads);
    for (int thread = 1; thread <= kThreads; ++thread) workers.emplace_back(Work, thread);
    for (std::thread& worker : workers) worker.join();
    done = true;
    switcher.join();
  });
}

}  // namespace
}  // namespace OBX::test
