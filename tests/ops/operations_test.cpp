#include <gtest/gtest.h>

#include <set>

#include "ops/make_op.h"
#include "ops/op_kinds.h"
#include "ops/op_names.h"
#include "support/outcome.h"

namespace OBX::test {
namespace {

template <typename X>
std::unique_ptr<AbstractOp> MakeWithOneOutput() {
  X params;
  params.name = "op";
  params.output_data_types = {OBX_DTYPE_FLOAT16};
  params.output_layouts = {OBX_LAYOUT_HW};
  return MakeOp(std::move(params));
}

TEST(Operations, EveryKindIsMadeFromItsRecord) {
  std::set<OpType> types;
  std::set<std::string> names;
  for (const auto make :
       MakeKindTable([]<typename X>(OpKind<X>) { return &MakeWithOneOutput<X>; })) {
    const std::unique_ptr<AbstractOp> op = make();
    types.insert(op->GetType());
    names.insert(Text(op->GetType()));
    EXPECT_EQ(Text(op->GetName(), op->GetOutputDataType(0), op->GetOutputLayout(0)), "opfloat16HW");
    EXPECT_EQ(op->GetOutput(0)->owner, op.get());
    EXPECT_EQ(Try([&op] { op->GetOutput(1); }), BadParam("Bad port index: 1, must less than: 1"));
  }
  EXPECT_EQ(types.size(), 91U);
  EXPECT_EQ(names.size(), 91U);
}

TEST(Operations, ARecordIsReadAsItsOwnTypeOrABase) {
  const auto op = MakeWithOneOutput<Conv2DDepthwiseParams>();
  EXPECT_EQ(&op->GetParamsAs<ConvParams>(), op->GetParams());
  EXPECT_EQ(Try([&op] { op->GetParamsAs<ConstParams>(); }),
            Internal("Requested params for Const, having params for Conv2dDepthwise"));
}

TEST(Operations, ACustomOperationTakesItsCodeAndPortsAsGiven) {
  CustomParams params;
  params.output_layouts = {OBX_LAYOUT_C};
  EXPECT_EQ(Try([&] { MakeCustomOp(params, OpType{}); }), Internal("Bad operation type"));

  const auto op = MakeCustomOp(params, OpType{9001});
  EXPECT_EQ(op->GetType(), 9001);
  EXPECT_EQ(Try([&op] { op->GetOutputDataType(0); }), Internal("invalid vector subscript"));
}

TEST(Operations, TypesPrintByNameOrNumber) {
  const std::pair<int32_t, const char*> cases[] = {{1010, "Abs"},
                                                   {1190, "Conv2d"},
                                                   {1500, "OBX_OP_OR"},
                                                   {1510, "ParametricRelu"},
                                                   {1625, "Port"},
                                                   {2100, "Xor"},
                                                   {2110, "FusedConv"},
                                                   {2130, "Output"},
                                                   {3000, "3000"},
                                                   {1170, "1170"},
                                                   {0, "0"},
                                                   {-5, "-5"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(Text(OpType{code}), text);
}

}  // namespace
}  // namespace OBX::test
