/*
 * Joins a head graph and a tail graph into a third one and checks the result by its summaries and
 * its input and output names. Each pair names a head output and the tail operation that it
 * replaces; readers of that operation then read the head output. The Connect helper also checks on
 * each call that both sources stay as they were. Chain builds the small graphs for the naming
 * rules, and AddEveryKind supplies the wide one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/every_kind.h"
#include "support/library_state.h"
#include "support/loading.h"

namespace OBX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The call takes a single count, read from head_outputs, so tail_inputs must be at least as long.
// The returned Loaded owns the new graph, whose handle must be non-null exactly when the call
// succeeds.
Loaded Connect(const GraphBuilder& head, const GraphBuilder& tail,
               const std::vector<const char*>& head_outputs,
               const std::vector<const char*>& tail_inputs) {
  const auto before = std::pair(Summaries(head.Get()), Summaries(tail.Get()));
  GraphHandle graph = nullptr;
  Outcome outcome = Call(obxConnectGraphs(head.Get(), tail.Get(), head_outputs.size(),
                                          head_outputs.data(), tail_inputs.data(), &graph));
  EXPECT_EQ(graph != nullptr, outcome == Ok());
  EXPECT_EQ(std::pair(Summaries(head.Get()), Summaries(tail.Get())), before);
  return {std::move(outcome), GraphPtr(graph)};
}

// A Placeholder, and after it a Neg for each further name.
GraphBuilder Chain(const Names& names) {
  GraphBuilder graph;
  OperationHandle last = nullptr;
  for (const std::string& name : names) {
    last = last == nullptr ? graph.Input(name, OBX_LAYOUT_C)
                           : graph.Add(OBX_OP_NEG, name, {.unary = {last}});
  }
  return graph;
}

std::vector<std::string> AllAttributes(GraphHandle graph) {
  std::vector<std::string> attributes;
  for (OperationHandle op : Operations(graph))
    attributes.push_back(Attributes(*CheckOperationHandle(op)));
  return attributes;
}

void DeclareOneOutput(const CustomOpContext* context) {
  context->add_output(OBX_DTYPE_FLOAT32, OBX_LAYOUT_C);
}

TEST(Connect, EveryKindIsCopiedRewiredAndOutlivesItsSource) {
  std::vector<std::string> summaries;
  std::vector<std::string> attributes;
  // Declared outside the block so that both source graphs are gone by the time the result is read.
  // A copy that still pointed into its source would show up here.
  Loaded joined;
  {
    GraphBuilder tail;
    summaries = AddEveryKind(tail);
    attributes = AllAttributes(tail.Get());
    GraphBuilder head;
    // Layout and data type are chosen to differ from those of "x". Outputs worked out again from
    // "h" would therefore not match the old summaries.
    head.Input("h", OBX_LAYOUT_NHWC, OBX_DTYPE_INT32);
    joined = Connect(head, tail, {"h"}, {"x"});
  }
  ASSERT_EQ(joined.outcome, Ok());

  // The copies read "h" in place of "x", and keep the outputs that they had.
  summaries[0] = "h = Placeholder() -> int32 NHWC";
  for (std::string& line : summaries) {
    // Finds "x" as the first and as the last operand. Both patterns have one character before the
    // x, so at + 1 hits it in either case.
    for (const char* use : {"(x", " x)"}) {
      if (const size_t at = line.find(use); at != std::string::npos) line[at + 1] = 'h';
    }
  }
  EXPECT_EQ(Summaries(joined.graph.get()), summaries);
  EXPECT_EQ(AllAttributes(joined.graph.get()), attributes);
}

TEST(Connect, ConsumersReadTheNamedOutputWhateverTheTailInputIsCalled) {
  // The replaced tail input is not copied, so its name may be free, equal to the head's input or
  // equal to the connected output without a clash.
  for (const char* input : {"t", "input", "out"}) {
    const Loaded joined = Connect(Chain({"input", "out"}), Chain({input, "end"}), {"out"}, {input});
    ASSERT_EQ(joined.outcome, Ok());
    EXPECT_EQ(Summary(joined.graph.get(), "end"), "end = Neg(out) -> float32 C");
    EXPECT_THAT(InputNames(joined.graph.get()), ElementsAre("input"));
    EXPECT_THAT(OutputNames(joined.graph.get()), ElementsAre("end"));
  }
}

TEST(Connect, OnlyTheFirstPairOfAnExistingTailOperationCounts) {
  // The first pair names no tail operation and is skipped, so even "missing" raises no error. The
  // second replaces "u" by "a", and the third comes too late for "u". Thus "v" reads "a", "b"
  // stays an output, and "t", which lost its reader "u", becomes one.
  const Loaded joined = Connect(Chain({"a", "b"}), Chain({"t", "u", "v"}), {"missing", "a", "b"},
                                {"nothing", "u", "u"});
  ASSERT_EQ(joined.outcome, Ok());
  EXPECT_EQ(Summary(joined.graph.get(), "v"), "v = Neg(a) -> float32 C");
  EXPECT_THAT(OutputNames(joined.graph.get()), ElementsAre("b", "t", "v"));
}

TEST(Connect, NamesStayUniqueAndAnOutputServesOnce) {
  const GraphBuilder head = Chain({"a", "b"});
  EXPECT_EQ(Connect(head, Chain({"t", "a"}), {"b"}, {"t"}).outcome,
            Internal("Operation is already in graph: a:Neg, prev: a:Placeholder"));
  // "b" is taken even though it was just connected and is no longer an output of the result.
  EXPECT_EQ(Connect(head, Chain({"t", "b"}), {"b"}, {"t"}).outcome,
            Internal("Operation is already in graph: b:Neg, prev: b:Neg"));
  EXPECT_EQ(Connect(head, Chain({"t"}), {"c"}, {"t"}).outcome, OperationNotFound("c"));
  // The first pair uses up "b", so the second pair no longer finds it among the head's outputs.
  EXPECT_EQ(Connect(head, Chain({"t", "u"}), {"b", "b"}, {"t", "u"}).outcome,
            OperationNotFound("b"));
}

TEST(Connect, TheResultCanBeExtendedExceptAtAConnectedOutputAndJoinedAgain) {
  // The joined graph holds a, b and u in this order, since "t" was replaced. So ops[1] is the
  // connected "b" and ops[2] is the open end "u".
  const Loaded joined = Connect(Chain({"a", "b"}), Chain({"t", "u"}), {"b"}, {"t"});
  const std::vector<OperationHandle> ops = Operations(joined.graph.get());
  const auto extend = [&joined](OperationHandle input) {
    const OpDesc desc = {OBX_OP_ABS, "more", {.unary = {input}}};
    OperationHandle op = nullptr;
    return Call(obxCreateOperation(joined.graph.get(), &desc, &op));
  };
  EXPECT_EQ(extend(ops[1]), OperationNotFound("b"));
  EXPECT_EQ(extend(ops[2]), Ok());

  const char* output = "b";
  const char* input = "y";
  GraphHandle again = nullptr;
  // "more" now reads "u", and the second join connects its tail to "b". The result has two open
  // ends, "more" and "z". "b" can thus be connected here although a new operation could not read
  // it above.
  ASSERT_EQ(Call(obxConnectGraphs(joined.graph.get(), Chain({"y", "z"}).Get(), 1, &output, &input,
                                  &again)),
            Ok());
  EXPECT_THAT(OutputNames(GraphPtr(again).get()), ElementsAre("more", "z"));
}

TEST(Connect, APortNeedsItsPortOnTheHeadOutput) {
  GraphBuilder tail;
  OperationHandle top = tail.Add(OBX_OP_TOP_K, "top", {.top_k = {tail.Input("t"), 0, 1}});
  tail.Add(OBX_OP_PORT, "indices", {.port = {top, 1}});
  // The port reads output 1 of "top". Once "a" takes the place of "top" there is only output 0,
  // and the copy has to fail rather than read past it.
  EXPECT_EQ(Connect(Chain({"a"}), tail, {"a"}, {"top"}).outcome,
            BadParam("Bad port index: 1, must less than: 1"));
}

TEST(Connect, CustomOperationsAreCopiedWithoutTheirCallback) {
  // Static, so that the lambda can count without a capture; a lambda with captures would not
  // convert to a plain function pointer. The reset keeps the count right when the test is repeated
  // in one process.
  static int calls;
  calls = 0;
  const ScopedOpType type("Mine", [](const CustomOpContext* context) {
    ++calls;
    DeclareOneOutput(context);
  });
  GraphBuilder tail;
  OperationHandle t = tail.Input("t");
  tail.Add(type.Get(), "mine", {.custom = {1, &t, 2, "AB"}});

  const Loaded joined = Connect(Chain({"a"}), tail, {"a"}, {"t"});
  EXPECT_EQ(Summary(joined.graph.get(), "mine"), "mine = Mine(a) -> float32 C");
  EXPECT_EQ(AllAttributes(joined.graph.get()).back(), "data=[65 66]");
  // The single call comes from adding the operation to the tail. The copy takes its declared
  // output from there instead of asking the callback again.
  EXPECT_EQ(calls, 1);
}

TEST(Connect, AnUnregisteredTypeIsLeftOutAndNoNamesakeTakesItsPlace) {
  GraphBuilder tail;
  tail.Input("t");
  // The temporary registration lasts until the end of this statement: long enough to add the
  // operation, after which its type is unknown. It is named "a" like an operation of the head, to
  // tempt a lookup by name.
  OperationHandle gone = tail.Add(ScopedOpType("Gone", DeclareOneOutput).Get(), "a", {});
  const GraphBuilder head = Chain({"a", "b"});
  // Only "a" and "b" of the head remain: "t" was replaced and the operation of the unregistered
  // type is skipped without an error.
  EXPECT_EQ(Operations(Connect(head, tail, {"b"}, {"t"}).graph.get()).size(), 2U);

  // A reader turns the skipped operation into an error. Its input must not resolve to the head's
  // "a".
  tail.Add(OBX_OP_ABS, "reader", {.unary = {gone}});
  const Outcome outcome = Connect(head, tail, {"b"}, {"t"}).outcome;
  const std::string before_address = "Operation not found: OBXGraph_";
  // The message holds the graph's address, which changes from run to run, so its 16 digits are
  // taken from the message itself.
  EXPECT_EQ(outcome, OperationNotFound("OBXGraph_" +
                                       outcome.message.substr(before_address.size(), 16) + "/a"));
}

TEST(Connect, TheJModelOperationIsLeftOut) {
  const Loaded head = LoadBuffer("any bytes", OBX_GRAPH_FORMAT_QMODEL_BUFFER);
  const char* unmatched = "unmatched";
  GraphHandle joined = nullptr;
  // The pair matches nothing in the tail and is skipped, so "t" is copied as it is. It is the only
  // output, as the loaded head adds none of its own.
  ASSERT_EQ(Call(obxConnectGraphs(head.graph.get(), Chain({"t"}).Get(), 1, &unmatched, &unmatched,
                                  &joined)),
            Ok());
  EXPECT_THAT(OutputNames(GraphPtr(joined).get()), ElementsAre("t"));
}

TEST(Connect, ChecksItsArgumentsInOrder) {
  const GraphBuilder graph;
  const char* name = "a";
  GraphHandle result = nullptr;
  // Each call mends just the fault reported before it, so the next check in line has to answer.
  // The order of the expectations is the order of the checks.
  EXPECT_EQ(Call(obxConnectGraphs(nullptr, nullptr, 0, nullptr, nullptr, nullptr)),
            BadParam("Bad num_connections parameter: 0"));
  EXPECT_EQ(Call(obxConnectGraphs(nullptr, nullptr, 1, nullptr, nullptr, nullptr)),
            NullParam("head_outputs"));
  EXPECT_EQ(Call(obxConnectGraphs(nullptr, nullptr, 1, &name, nullptr, nullptr)),
            NullParam("tail_inputs"));
  EXPECT_EQ(Call(obxConnectGraphs(nullptr, nullptr, 1, &name, &name, nullptr)),
            NullParam("connected_graph"));
  EXPECT_EQ(Call(obxConnectGraphs(nullptr, graph.Get(), 1, &name, &name, &result)),
            BadParam("Bad graph handle"));
  // The graphs are empty, yet the null name is reported and not the unknown "a": names are checked
  // before any is looked up.
  EXPECT_EQ(Connect(graph, graph, {"a", nullptr}, {"b", "c"}).outcome,
            BadParam("Bad head_outputs parameter: NULL"));
  EXPECT_EQ(Connect(graph, graph, {"a"}, {nullptr}).outcome,
            BadParam("Bad tail_inputs parameter: NULL"));

  // The pointer passed here is not null, so the zeros are the value of the handle that it points
  // to.
  EXPECT_THAT(CaptureLog([&] { obxConnectGraphs(nullptr, nullptr, 0, nullptr, nullptr, &result); }),
              HasSubstr(", connected_graph=0000000000000000)\n"));
}

}  // namespace
}  // namespace OBX::test
