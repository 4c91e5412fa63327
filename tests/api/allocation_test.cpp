// Fails each allocation in turn, over a run through most of the interface.
#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "support/every_kind.h"
#include "support/failing_allocator.h"
#include "support/library_state.h"
#include "support/models.h"

namespace OBX::test {
namespace {

void DeclareTwoOutputs(const CustomOpContext* context) {
  context->add_output(OBX_DTYPE_FLOAT32, OBX_LAYOUT_C);
  context->add_output(OBX_DTYPE_INT32, OBX_LAYOUT_HW);
}

// The joined graph, and the model's output.
using Result = std::pair<std::vector<std::string>, std::vector<float>>;

// Only the library's own allocations count towards the fault. A call that fails by it is made again
// with memory to spare, so every run goes on to the end and must give the same result.
class Tour {
 public:
  explicit Tour(AllocationFault& fault) : fault_(fault) {}

  Result Perform() {
    OpType custom{};
    const GraphOpTypeSpec spec = {"ATypeWhoseNameIsAllocated", nullptr, DeclareTwoOutputs};
    Step([&] { return obxRegisterGraphOpType(nullptr, &spec, &custom); });
    const GraphPtr head = BuildHead(custom);
    GraphBuilder tail;
    AddEveryKind(tail);

    const char* output = "a custom operation with a long name";
    const char* input = "x";
    const auto joined = Make<GraphPtr>([&](GraphHandle* graph) {
      return obxConnectGraphs(head.get(), tail.Get(), 1, &output, &input, graph);
    });
    NameList names{};
    OperationList ops{};
    Step([&] { return obxGetGraphInputNames(joined.get(), &names); });
    Step([&] { return obxGetGraphOutputNames(joined.get(), &names); });
    Step([&] { return obxGetGraphOperations(joined.get(), &ops); });
    Result result = {Summaries(joined.get()), RunExampleModel()};
    Step([&] { return obxUnregisterGraphOpType(nullptr, custom); });
    return result;
  }

 private:
  void Step(const auto& call, const auto& check_failure) {
    Status status = OBX_OK;
    {
      const ScopedFault scope(fault_);
      status = call();
    }
    if (status == OBX_OK) return;
    // The second is how a runner that cannot be made is reported, whatever the reason.
    EXPECT_TRUE(status == OBX_ERROR_INTERNAL || status == OBX_ERROR_BAD_PARAMETER) << status;
    check_failure();
    Must(call());
  }

  void Step(const auto& call) {
    Step(call, [] {});
  }

  template <typename Ptr>
  Ptr Make(const auto& create) {
    typename Ptr::pointer handle = nullptr;
    Step([&] { return create(&handle); }, [&] { EXPECT_EQ(handle, nullptr); });
    return Ptr(handle);
  }

  OperationHandle Add(GraphHandle graph, const OpDesc& desc) {
    const auto state = [graph] { return std::pair(Summaries(graph), OutputNames(graph)); };
    const auto before = state();
    OperationHandle op = nullptr;
    Step([&] { return obxCreateOperation(graph, &desc, &op); },
         [&] { EXPECT_EQ(state(), before); });
    return op;
  }

  GraphPtr BuildHead(OpType custom) {
    auto head = Make<GraphPtr>([](GraphHandle* graph) { return obxCreateGraph(nullptr, graph); });
    GraphHandle graph = head.get();
    const float weight = 1;
    const TensorInfo image = {OBX_DTYPE_FLOAT32, OBX_LAYOUT_NHWC, {1, 8, 8, 1}};
    const TensorInfo filter = {OBX_DTYPE_FLOAT32, OBX_LAYOUT_HWIO, {1, 1, 1, 1}};
    OperationHandle last = Add(graph, {OBX_OP_PLACEHOLDER, "image", {.placeholder = {image}}});
    OperationHandle weights =
        Add(graph, {OBX_OP_CONST, "weights", {.constant = {filter, &weight}}});
    last = Add(graph, {OBX_OP_CONV2D,
                       "conv",
                       {.conv = {last, weights, OBX_PADDING_EXPLICIT, {}, {}, {}, {}, 0, {}, {}}}});
    last = Add(graph, {OBX_OP_REDUCE_AVG, "mean", {.reduce = {last, 0, 2, {1, 2}}}});
    last = Add(graph, {OBX_OP_TOP_K, "top", {.top_k = {last, -1, 1}}});
    last = Add(graph,
               {custom, "a custom operation with a long name", {.custom = {1, &last, 2, "ab"}}});
    OpDesc desc{};
    Step([&] { return obxGetOperationDesc(last, &desc); });
    return head;
  }

  std::vector<float> RunExampleModel() {
    const ContextParams params = {1};
    const char* key = "priority";
    const NameList keys = {1, &key};
    const uint32_t value = 256;
    auto context =
        Make<ContextPtr>([&](auto* out) { return obxCreateDefaultContext(&params, out); });
    auto graph = Make<GraphPtr>(
        [](auto* out) { return obxLoadGraphFromFile(nullptr, OBX_PATH(EXAMPLE_MODEL), out); });
    auto model = Make<ModelPtr>([&](auto* out) {
      return obxCreateModelFromGraph(context.get(), graph.get(), out, &keys, &value);
    });

    const TensorInfo info = {OBX_DTYPE_FLOAT32, OBX_LAYOUT_NHWC, {1, 64, 64, 1}};
    const auto create = [&](auto* out) { return obxCreateTensor(context.get(), &info, {}, out); };
    auto input = Make<TensorPtr>(create);
    auto output = Make<TensorPtr>(create);
    Step([&] { return obxSetModelInput(model.get(), "image", input.get()); });
    Step([&] { return obxSetModelOutput(model.get(), "edges", output.get()); });
    Elements<float>(input)[100] = 0.25F;
    Step([&] { return obxInfer(model.get()); });
    std::vector<float> edges = Read<float>(output);

    const ScopedFault scope(fault_);
    std::apply([](auto&... owners) { (owners.reset(), ...); },
               std::tie(context, graph, model, input, output));
    return edges;
  }

  AllocationFault& fault_;
};

// On a thread of its own, so that the library's per-thread state is made and freed within the run.
Result RunOnNewThread(AllocationFault& fault) {
  Result result;
  std::thread([&] { result = Tour(fault).Perform(); }).join();
  return result;
}

void FailEachAllocation(bool lasting) {
  AllocationFault none = {.successes = INT64_MAX};
  const Result expected = RunOnNewThread(none);
  ASSERT_EQ(expected.second[100], 1);
  const int64_t allocations = INT64_MAX - none.successes;
  ASSERT_GT(allocations, 500);

  const int64_t live = CountLiveAllocations();
  for (int64_t successes = 0; successes < allocations; ++successes) {
    AllocationFault fault = {successes, lasting};
    ASSERT_TRUE(RunOnNewThread(fault) == expected) << successes;
    ASSERT_TRUE(fault.struck) << successes;
    ASSERT_EQ(CountLiveAllocations(), live) << successes;
  }
}

TEST(OutOfMemory, OneAllocationFails) {
  CaptureErrorStream([] { FailEachAllocation(false); });
}

TEST(OutOfMemory, EveryAllocationFailsFromOneOnWhileCallsAreLogged) {
  CaptureLog([] { FailEachAllocation(true); });
}

}  // namespace
}  // namespace OBX::test
