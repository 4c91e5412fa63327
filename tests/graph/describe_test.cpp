#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ops/op_names.h"
#include "support/every_kind.h"

namespace OBX::test {
namespace {

TEST(Describe, NineKindsGiveADescriptionThatRebuildsThem) {
  GraphBuilder graph;
  AddEveryKind(graph);
  GraphBuilder rebuilt;
  std::set<std::string> described;
  for (OperationHandle op : Operations(graph.Get())) {
    const AbstractOp& source = *CheckOperationHandle(op);
    OpDesc desc;
    std::memset(&desc, 0xFF, sizeof(desc));
    const Outcome outcome = Call(obxGetOperationDesc(op, &desc));
    EXPECT_EQ(desc.op_type, source.GetType());
    EXPECT_EQ(desc.op_name, source.GetName());

    if (outcome == Ok()) {
      described.insert(Text(desc.op_type));
      OperationHandle copy = rebuilt.Add(desc.op_type, desc.op_name, desc.as);
      EXPECT_EQ(Summary(rebuilt.Get(), desc.op_name), Summary(graph.Get(), desc.op_name));
      EXPECT_EQ(Attributes(*CheckOperationHandle(copy)), Attributes(source));
    } else {
      EXPECT_EQ(outcome, NotImplemented(Text("Cannot get description for operation: ", desc.op_name,
                                             ":", desc.op_type)));
      const char zeros[sizeof(desc.as)] = {};
      EXPECT_EQ(std::memcmp(&desc.as, zeros, sizeof(zeros)), 0);
    }
  }
  EXPECT_EQ(Text(Join(described)),
            "Add, Assign, Const, Div, Identity, Placeholder, QuantizeLinear, TopK, Variable");
}

TEST(Describe, AConstShowsItsOwnCopyAndOnlyTheDimensionsThatCount) {
  GraphBuilder graph;
  int16_t values[] = {7, 8};
  OperationHandle op =
      graph.Add(OBX_OP_CONST, "c", {.constant = {{OBX_DTYPE_INT16, OBX_LAYOUT_C, {2, 9}}, values}});
  values[1] = 0;

  OpDesc desc{};
  ASSERT_EQ(obxGetOperationDesc(op, &desc), OBX_OK);
  EXPECT_EQ(static_cast<const int16_t*>(desc.as.constant.data)[1], 8);
  EXPECT_EQ(Text(Join(desc.as.constant.tensor_info.shape)), "2, 0, 0, 0, 0");

  ASSERT_EQ(obxGetOperationDesc(graph.Const("empty", OBX_LAYOUT_C, OBX_DTYPE_INT8), &desc), OBX_OK);
  EXPECT_EQ(desc.as.constant.data, nullptr);
  EXPECT_EQ(Call(obxGetOperationDesc(op, nullptr)), NullParam("op_desc"));
}

}  // namespace
}  // namespace OBX::test
