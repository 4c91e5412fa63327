#include <gtest/gtest.h>

#include "support/failing_allocator.h"
#include "support/models.h"

namespace OBX::test {
namespace {

template <typename Body>
Status WithAllocations(int count, const Body& body) {
  AllocationFault fault = {.successes = count};
  const ScopedFault scope(fault);
  return body();
}

TEST(Allocation, InferenceNeedsNone) {
  const qtest::Model source = qtest::PadConvModel(qtest::SamplePadConv({1, 4, 4, 1}, 1));
  for (const DataType data_type : {OBX_DTYPE_INT8, OBX_DTYPE_FLOAT32}) {
    const BoundModel bound(MakeModel(source), data_type);
    EXPECT_EQ(WithAllocations(0, [&] { return obxInfer(bound.model.get()); }), OBX_OK);
  }
}

TEST(Allocation, ABindingThatRunsOutOfMemoryChangesNothing) {
  const std::string name(40, 'i');
  const BoundModel home(MakeModel(qtest::CopyModel(qtest::kFloat32, {1})));
  for (const qtest::Type type : {qtest::kFloat32, qtest::kInt8}) {
    qtest::Model source;
    qtest::AddCopy(source, {name, {1}, type}, "output");
    const ModelPtr model = MakeModel(source);
    const auto bind = [&] { return obxSetModelInput(model.get(), nullptr, home.input.get()); };
    Must(obxSetModelInput(home.model.get(), nullptr, home.input.get()));
    const float* memory = Elements<float>(home.input).data();

    for (int count = 0; WithAllocations(count, bind) != OBX_OK; ++count) {
      ASSERT_LT(count, 100);
      EXPECT_EQ(Elements<float>(home.input).data(), memory);
      EXPECT_EQ(Call(obxInfer(model.get())).message, "Input tensor is not set: " + name);
    }
    EXPECT_NE(Elements<float>(home.input).data(), memory);
  }
}

}  // namespace
}  // namespace OBX::test
