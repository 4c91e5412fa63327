/*
 * Exercises tensors through the public calls: creation, mapping, copying, and what happens once a
 * model or tensor is released. A new tensor has no memory; binding it to a model gives it some. An
 * int8 tensor that matches the int8 model uses the model's own buffer and depends on that model's
 * life, while a float32 one gets storage of its own. Most tests therefore start from a BoundModel
 * and then rebind or release one side.
 */
#include <gtest/gtest.h>

#include "support/models.h"

namespace OBX::test {
namespace {

using qtest::CopyModel;
using Int8s = std::vector<int8_t>;
using Floats = std::vector<float>;

constexpr TensorInfo kPair{OBX_DTYPE_INT8, OBX_LAYOUT_NC, {1, 2}};

ModelPtr MakePairModel() { return MakeModel(CopyModel(qtest::kInt8, {1, 2})); }

TEST(Tensor, NeedsADataTypeAndAFullShape) {
  // The data type is checked before the shape: the first case has a zero dimension too, but only
  // the type is reported. The last shape has 65536 * 65536 = 2^32 elements, one more than 32 bits
  // can count.
  const std::pair<TensorInfo, Outcome> cases[] = {
      {{DataType{7}, OBX_LAYOUT_C, {0}}, Internal("Unsupported tensor data type: unknown dtype 7")},
      {{OBX_DTYPE_INT8, OBX_LAYOUT_NC, {1, 0}}, BadParam("Bad shape: (int8, NC, [1, ?])")},
      {{OBX_DTYPE_INT8, OBX_LAYOUT_NC, {65536, 65536}},
       BadParam("Tensor is too large: (int8, NC, [65536, 65536])")},
  };
  for (const auto& [info, expected] : cases) {
    TensorHandle tensor = nullptr;
    EXPECT_EQ(Call(obxCreateTensor(MakeContext().get(), &info, {}, &tensor)), expected);
    EXPECT_EQ(tensor, nullptr);
  }
}

TEST(Tensor, HasItsInfoButNoMemoryUntilItIsBound) {
  // NC has two dimensions, so the zeros and the 9 behind them are not checked. The 9 is still
  // handed back in shape[4], though the printed form stops after two.
  const TensorPtr tensor = MakeTensor({OBX_DTYPE_INT8, OBX_LAYOUT_NC, {1, 2, 0, 0, 9}});
  TensorInfo info{};
  Must(obxGetTensorInfo(tensor.get(), &info));
  EXPECT_EQ(Text(info, info.shape[4]), "(int8, NC, [1, 2])9");

  // Both start with values that a write would change: mapping an unbound tensor succeeds, sets
  // data to null and leaves size at 77.
  uint64_t size = 77;
  void* data = &size;
  EXPECT_EQ(Call(obxMapTensor(tensor.get(), &data, &size)), Ok());
  EXPECT_TRUE(data == nullptr && size == 77);

  const ModelPtr model = MakePairModel();
  Must(obxSetModelInput(model.get(), nullptr, tensor.get()));
  EXPECT_EQ(Call(obxMapTensor(tensor.get(), &data, nullptr)), Ok());
  EXPECT_EQ(Call(obxUnmapTensor(tensor.get(), data)), Ok());
}

TEST(Tensor, OwnStorageStartsAsZerosAndOutlastsRebindingAndItsModel) {
  BoundModel bound(MakePairModel(), OBX_DTYPE_FLOAT32);
  EXPECT_EQ(Read<float>(bound.input), (Floats{0, 0}));
  Write<float>(bound.input, {1.5f, -2});
  // The same tensor is now bound to the input and the output. Neither this nor the release of the
  // model may touch the stored values.
  Must(obxSetModelOutput(bound.model.get(), nullptr, bound.input.get()));
  bound.model.reset();
  EXPECT_EQ(Read<float>(bound.input), (Floats{1.5f, -2}));
}

TEST(Tensor, CopiesItsBytesAlsoOntoSharedMemory) {
  const BoundModel bound(MakePairModel());
  const TensorPtr twin = MakeTensor(kPair);
  Must(obxSetModelInput(bound.model.get(), nullptr, twin.get()));
  Write<int8_t>(bound.input, {3, -4});
  // The twin shares the source's memory, the second destination is the source itself, and only the
  // output has other memory. Overlap must not harm the bytes.
  for (const TensorPtr* destination : {&twin, &bound.input, &bound.output}) {
    EXPECT_EQ(Call(obxCopyTensor(bound.input.get(), destination->get())), Ok());
    EXPECT_EQ(Read<int8_t>(*destination), (Int8s{3, -4}));
  }
  EXPECT_EQ(Elements<int8_t>(twin).data(), Elements<int8_t>(bound.input).data());
}

TEST(Tensor, CopiesOnlyBetweenBoundTensorsOfOneInfo) {
  const BoundModel bound(MakePairModel());
  EXPECT_EQ(Call(obxCopyTensor(bound.input.get(), MakeTensor(kPair).get())),
            BadParam("Copy: dst has no data until it is bound"));
  EXPECT_EQ(Call(obxCopyTensor(MakeTensor(kPair).get(), bound.input.get())),
            BadParam("Copy: src has no data until it is bound"));

  // Each entry differs from kPair in one respect: data type, layout or shape. The tensors are
  // unbound as well, so the mismatch is reported before the missing data.
  const TensorInfo others[] = {{OBX_DTYPE_UINT8, OBX_LAYOUT_NC, {1, 2}},
                               {OBX_DTYPE_INT8, OBX_LAYOUT_HW, {1, 2}},
                               {OBX_DTYPE_INT8, OBX_LAYOUT_NC, {2, 2}}};
  for (const TensorInfo& info : others) {
    EXPECT_EQ(Call(obxCopyTensor(bound.input.get(), MakeTensor(info).get())),
              BadParam(Text("Copy: mismatching tensors: src: ", kPair, ", dst: ", info)));
  }
}

TEST(Lifetimes, ATensorOfAReleasedModelCanOnlyBeBoundAnew) {
  const BoundModel bound(MakePairModel());
  // The temporary model dies at the end of this statement. It leaves bound.output tied to a
  // released buffer while bound.model still lists that tensor as its output.
  Must(obxSetModelInput(MakePairModel().get(), nullptr, bound.output.get()));

  const Outcome released = BadParam("Tensor uses the buffer of a released model: input");
  void* data = nullptr;
  EXPECT_EQ(Call(obxMapTensor(bound.output.get(), &data, nullptr)), released);
  EXPECT_EQ(Call(obxCopyTensor(bound.output.get(), bound.input.get())), released);
  EXPECT_EQ(Call(obxCopyTensor(bound.input.get(), bound.output.get())), released);
  EXPECT_EQ(bound.Infer(), released);

  // Binding anew replaces the dead buffer with one of a living model, which makes the tensor
  // usable again.
  Must(obxSetModelOutput(bound.model.get(), nullptr, bound.output.get()));
  EXPECT_EQ(bound.Infer(), Ok());
}

TEST(Lifetimes, AModelDoesNotRunWithAReleasedTensor) {
  // Covers both a tensor on the model's buffer and one with its own storage.
  for (const DataType data_type : {OBX_DTYPE_INT8, OBX_DTYPE_FLOAT32}) {
    BoundModel bound(MakePairModel(), data_type);
    EXPECT_EQ(bound.Infer(), Ok());
    bound.output.reset();
    EXPECT_EQ(bound.Infer(), BadParam("The tensor bound to output output has been released"));
    bound.input.reset();
    // The output is still missing here, so this also shows that inputs are checked first.
    EXPECT_EQ(bound.Infer(), BadParam("The tensor bound to input input has been released"));
    // The model itself is unharmed: with two fresh tensors it runs.
    EXPECT_EQ(BoundModel(std::move(bound.model), data_type).Infer(), Ok());
  }
}

}  // namespace
}  // namespace OBX::test
