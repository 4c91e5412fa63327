#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "ops/op_names.h"
#include "support/graph_builder.h"

namespace OBX::test {
namespace {

void DeclareNothing(const CustomOpContext* /*context*/) {}

// One output like each input.
void Mirror(const CustomOpContext* context) {
  for (uint64_t i = 0; i < context->num_inputs; ++i) {
    EXPECT_EQ(context->inputs[i].shape[0], 0U);
    context->add_output(context->inputs[i].data_type, context->inputs[i].layout);
  }
}

Outcome Register(const char* name, GraphOpTypeCallback callback) {
  const GraphOpTypeSpec spec = {name, nullptr, callback};
  OpType type{};
  return Call(obxRegisterGraphOpType(nullptr, &spec, &type));
}

TEST(CustomTypes, CodesCountUpAndAreNeverReused) {
  OpType first{};
  {
    const ScopedOpType type(std::string("Mine").c_str(), DeclareNothing);
    first = type.Get();
    EXPECT_GE(first, 9001);
    EXPECT_EQ(Text(first), "Mine");
    EXPECT_EQ(Register("Mine", Mirror),
              BadParam("Custom operation with such name already registered: Mine"));
    EXPECT_EQ(Register(nullptr, Mirror), BadParam("Bad op_type_name parameter: NULL"));
    EXPECT_EQ(Register("Other", nullptr), NullParam("callback"));
  }
  EXPECT_EQ(ScopedOpType("Mine", DeclareNothing).Get(), first + 1);
  EXPECT_EQ(Call(obxUnregisterGraphOpType(nullptr, first)),
            BadParam(Text("Operation is not registered: ", +first)));
  EXPECT_EQ(Call(obxUnregisterGraphOpType(nullptr, OBX_OP_ABS)),
            BadParam("Operation is not registered: Abs"));
  EXPECT_EQ(Call(obxRegisterGraphOpType(nullptr, nullptr, nullptr)), NullParam("spec"));
}

TEST(CustomTypes, OperationsAreDescribedWhileTheirTypeIsRegistered) {
  GraphBuilder graph;
  const OperationHandle inputs[] = {graph.Input("x"),
                                    graph.Input("i", OBX_LAYOUT_C, OBX_DTYPE_INT32)};
  OperationHandle op = nullptr;
  OpDesc desc{};
  {
    const ScopedOpType type("Mirror", Mirror);
    op = graph.Add(type.Get(), "m", {.custom = {2, inputs, 3, "abc"}});
    EXPECT_EQ(Summary(graph.Get(), "m"), "m = Mirror(x, i) -> float32 NCHW, int32 C");
    EXPECT_EQ(graph.Refusal(type.Get(), {.custom = {2, nullptr, 0, nullptr}}), NullParam("inputs"));

    ASSERT_EQ(obxGetOperationDesc(op, &desc), OBX_OK);
    const CustomOpDesc& custom = desc.as.custom;
    EXPECT_TRUE(std::ranges::equal(std::span(custom.inputs, custom.num_inputs), inputs));
    EXPECT_EQ(custom.data, nullptr);
  }
  const int32_t code = desc.op_type;
  EXPECT_EQ(Call(obxGetOperationDesc(op, &desc)),
            NotImplemented(Text("Cannot get description for operation: m:", code)));
  EXPECT_EQ(graph.Refusal(desc.op_type, {}), BadParam(Text("Unsupported operation type: ", code)));
}

TEST(CustomTypes, AnOperationWithoutOutputsFeedsNothing) {
  static CustomOpContext seen;
  const ScopedOpType type("Sink", [](const CustomOpContext* context) { seen = *context; });
  GraphBuilder graph;
  OperationHandle sink = graph.Add(type.Get(), "sink", {.custom = {0, nullptr, 99, nullptr}});
  EXPECT_EQ(seen.inputs, nullptr);
  EXPECT_EQ(seen.data, nullptr);

  // Outside a callback these have no effect.
  seen.add_output(OBX_DTYPE_INT8, OBX_LAYOUT_C);
  seen.set_error(OBX_ERROR_INTERNAL, "late");
  const OperationHandle inputs[] = {sink, nullptr};
  EXPECT_EQ(graph.Refusal(type.Get(), {.custom = {2, inputs, 0, nullptr}}),
            BadParam("Bad port index: 0, must less than: 0"));
}

TEST(CustomTypes, TheFirstErrorOfACallbackFailsTheCreation) {
  const std::pair<GraphOpTypeCallback, Outcome> cases[] = {
      {[](const CustomOpContext* context) {
         context->set_error(OBX_OK, "not an error");
         context->set_error(Status{7}, "first");
         context->set_error(OBX_ERROR_INTERNAL, "second");
       },
       {Status{7}, "first"}},
      {[](const CustomOpContext* context) { context->set_error(OBX_ERROR_BAD_MODEL, nullptr); },
       BadModel("NULL")},
      {[](const CustomOpContext* context) { context->add_output(OBX_DTYPE_INT8, {}); },
       Internal("Unspecified operation output layout")},
      {[](const CustomOpContext*) { throw 1; }, Internal("Unknown error")},
  };
  for (const auto& [callback, outcome] : cases) {
    const ScopedOpType type("Failing", callback);
    EXPECT_EQ(GraphBuilder().Refusal(type.Get(), {}), outcome);
  }
}

TEST(CustomTypes, CallbacksOnTwoThreadsDoNotSeeEachOther) {
  // Both threads are inside their callbacks from before the first report until after the last.
  static std::barrier<> both(2);
  const ScopedOpType type("Threaded", [](const CustomOpContext* context) {
    both.arrive_and_wait();
    const auto* data = static_cast<const char*>(context->data);
    context->add_output(data[0] == 'f' ? OBX_DTYPE_INT8 : OBX_DTYPE_INT16, OBX_LAYOUT_C);
    if (data[0] == 'f') context->set_error(OBX_ERROR_BAD_MODEL, data);
    both.arrive_and_wait();
  });
  std::thread failing([&type] {
    EXPECT_EQ(GraphBuilder().Refusal(type.Get(), {.custom = {0, nullptr, 5, "fail"}}),
              BadModel("fail"));
  });
  GraphBuilder graph;
  graph.Add(type.Get(), "op", {.custom = {0, nullptr, 3, "ok"}});
  failing.join();
  EXPECT_EQ(Summary(graph.Get(), "op"), "op = Threaded() -> int16 C");
}

}  // namespace
}  // namespace OBX::test
