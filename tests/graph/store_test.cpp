#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "support/graph_builder.h"
#include "support/library_state.h"

namespace OBX::test {
namespace {

using testing::ElementsAre;

TEST(Store, AnEmptyListingLeavesItsItemsAlone) {
  const GraphBuilder graph;
  const char* name = "untouched";
  NameList names = {5, &name};
  EXPECT_EQ(obxGetGraphInputNames(graph.Get(), &names), OBX_OK);
  EXPECT_EQ(names.count, 0U);
  EXPECT_EQ(names.items, &name);

  OperationHandle op = nullptr;
  OperationList ops = {5, &op};
  EXPECT_EQ(obxGetGraphOperations(graph.Get(), &ops), OBX_OK);
  EXPECT_EQ(ops.count, 0U);
  EXPECT_EQ(ops.items, &op);
}

TEST(Store, ListsPlaceholdersAndUnconsumedOperationsInOrder) {
  GraphBuilder graph;
  OperationHandle x = graph.Input("x");
  OperationHandle c = graph.Const("c", OBX_LAYOUT_C, OBX_DTYPE_INT8);
  OperationHandle sum = graph.Add(OBX_OP_ADD, "sum", {.binary = {x, x}});
  OperationHandle a = graph.Input("a");

  NameList inputs{};
  ASSERT_EQ(obxGetGraphInputNames(graph.Get(), &inputs), OBX_OK);
  EXPECT_THAT(OutputNames(graph.Get()), ElementsAre("c", "sum", "a"));
  EXPECT_THAT(Operations(graph.Get()), ElementsAre(x, c, sum, a));
  EXPECT_THAT(Names(inputs.items, inputs.items + inputs.count), ElementsAre("x", "a"));
}

TEST(Store, AHandleResolvesByItsName) {
  GraphBuilder other;
  GraphBuilder graph;
  graph.Input("x", OBX_LAYOUT_C);
  graph.Add(OBX_OP_ABS, "y", {.unary = {other.Input("x", OBX_LAYOUT_HW)}});
  EXPECT_EQ(Summary(graph.Get(), "y"), "y = Abs(x) -> float32 C");
  EXPECT_EQ(graph.Refusal(OBX_OP_ABS, {.unary = {other.Input("z")}}), OperationNotFound("z"));
}

TEST(Store, RemovingOperationsFreesTheirNamesAndLosesNoOthers) {
  constexpr size_t kCount = 1000;
  GraphBuilder graph;
  Graph* store = CheckGraphHandle(graph.Get());
  for (size_t i = 0; i < kCount; ++i) graph.Input(Text(i));
  for (size_t i = 0; i < kCount; i += 2) store->RemoveOperation(store->GetOperation(Text(i)));
  for (size_t i = 0; i < kCount; ++i) EXPECT_EQ(store->HasOperation(Text(i)), i % 2 == 1) << i;

  graph.Input("0");
  EXPECT_EQ(store->GetOperationAt(0)->GetName(), "1");
  EXPECT_EQ(store->GetOperationAt(kCount / 2)->GetName(), "0");
  EXPECT_EQ(Try([store] { store->GetOperationAt(kCount / 2 + 1); }), OperationNotFound("501"));
}

TEST(Store, AChainOfAMillionIsBuiltAndReleasedWithoutRecursion) {
  GraphBuilder graph;
  OperationHandle last = graph.Input("0");
  for (int i = 1; i < 1'000'000; ++i)
    last = graph.Add(OBX_OP_RELU, std::to_string(i), {.unary = {last}});
  EXPECT_THAT(OutputNames(graph.Get()), ElementsAre("999999"));
}

TEST(GraphExports, CheckTheirArgumentsInOrder) {
  const GraphBuilder graph;
  const Outcome bad_graph = BadParam("Bad graph handle");
  const OpDesc desc{};
  OperationHandle op = nullptr;
  EXPECT_EQ(Call(obxCreateGraph(nullptr, nullptr)), NullParam("graph"));
  EXPECT_EQ(Call(obxCreateOperation(nullptr, nullptr, nullptr)), NullParam("op_desc"));
  EXPECT_EQ(Call(obxCreateOperation(nullptr, &desc, nullptr)), NullParam("op"));
  EXPECT_EQ(Call(obxCreateOperation(nullptr, &desc, &op)), bad_graph);
  EXPECT_EQ(Call(obxGetGraphOperations(nullptr, nullptr)), bad_graph);
  EXPECT_EQ(Call(obxGetGraphOperations(graph.Get(), nullptr)), NullParam("ops"));
  EXPECT_EQ(Call(obxGetGraphInputNames(graph.Get(), nullptr)), NullParam("names"));
  EXPECT_EQ(Call(obxGetGraphOutputNames(graph.Get(), nullptr)), NullParam("names"));
  EXPECT_EQ(Call(obxGetOperationDesc(nullptr, nullptr)), NullParam("op"));
}

TEST(GraphExports, LogTheirCalls) {
  const OpDesc desc = {OBX_OP_OR, nullptr, {}};
  EXPECT_EQ(CaptureLog([&] {
              obxCreateOperation(nullptr, &desc, nullptr);
              obxReleaseGraph(nullptr);
            }),
            "DEBUG: obxCreateOperation(graph=0000000000000000, op_desc=(op_type: OBX_OP_OR, "
            "op_name: NULL), op=0000000000000000)\n"
            "ERROR: Bad op parameter: 0000000000000000\n"
            "DEBUG:     returns OBX_ERROR_BAD_PARAMETER\n"
            "DEBUG: obxReleaseGraph(graph=0000000000000000)\n"
            "ERROR: Bad graph handle\n");
}

TEST(GraphExports, NameEveryArgumentInTheirCallLines) {
  const GraphOpTypeSpec spec = {"Logged", nullptr, [](const CustomOpContext*) {}};
  OpType logged{};
  ASSERT_EQ(obxRegisterGraphOpType(nullptr, &spec, &logged), OBX_OK);
  GraphHandle result = nullptr;
  const std::string log = CaptureLog([&] {
    obxCreateGraph(nullptr, nullptr);
    obxGetGraphInputNames(nullptr, nullptr);
    obxGetGraphOutputNames(nullptr, nullptr);
    obxGetGraphOperations(nullptr, nullptr);
    obxGetOperationDesc(nullptr, nullptr);
    obxRegisterGraphOpType(nullptr, nullptr, nullptr);
    obxUnregisterGraphOpType(nullptr, logged);
    obxUnregisterGraphOpType(nullptr, logged);
    obxConnectGraphs(nullptr, nullptr, 2, nullptr, nullptr, &result);
    obxConnectGraphs(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  });

  // The lines of the calls, without what the calls go on to log.
  std::string calls;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("DEBUG: obx")) calls += line.substr(7) + "\n";
  }
  const std::string null = "0000000000000000";
  EXPECT_EQ(calls, "obxCreateGraph(graph=" + null + ")\n" + "obxGetGraphInputNames(graph=" + null +
                       ", names=" + null + ")\n" + "obxGetGraphOutputNames(graph=" + null +
                       ", names=" + null + ")\n" + "obxGetGraphOperations(graph=" + null +
                       ", ops=" + null + ")\n" + "obxGetOperationDesc(op=" + null +
                       ", op_desc=" + null + ")\n" + "obxRegisterGraphOpType(spec=" + null +
                       ", op_type=" + null + ")\n" + "obxUnregisterGraphOpType(op_type=Logged)\n" +
                       Text("obxUnregisterGraphOpType(op_type=", +logged, ")\n") +
                       "obxConnectGraphs(head_graph=" + null + ", tail_graph=" + null +
                       ", num_connections=2, head_outputs=" + null + ", tail_inputs=" + null +
                       ", connected_graph=" + null + ")\n" + "obxConnectGraphs(head_graph=" + null +
                       ", tail_graph=" + null + ", num_connections=0, head_outputs=" + null +
                       ", tail_inputs=" + null + ", connected_graph=NULL)\n");
}

}  // namespace
}  // namespace OBX::test
