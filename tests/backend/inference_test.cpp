#include <gtest/gtest.h>

#include "support/jmodel_builder.h"
#include "support/models.h"
#include "support/temp_file.h"
#include "support/trace_recorder.h"

namespace OBX::test {
namespace {

using qtest::CopyModel;
using qtest::kInt8;
using Int8s = std::vector<int8_t>;
using Floats = std::vector<float>;

Floats Scaled(const Int8s& values, float scale) {
  Floats scaled;
  for (const int8_t value : values) scaled.push_back(static_cast<float>(value) * scale);
  return scaled;
}

// Twice, so that the second input must really be taken in.
void ExpectReferenceResults(const qtest::PadConv& net, GraphHandle graph) {
  const BoundModel direct(CreateModel(graph).model);
  const BoundModel converting(CreateModel(graph).model, OBX_DTYPE_FLOAT32);
  for (const uint32_t seed : {1U, 2U}) {
    const Int8s input = qtest::SampleValues(qtest::ElementCount(net.input_shape), seed);
    const Int8s expected = qtest::ReferencePadConv(net, input);
    Write(direct.input, input);
    Write(converting.input, Scaled(input, net.input_scale));
    EXPECT_EQ(direct.Infer(), Ok());
    EXPECT_EQ(converting.Infer(), Ok());
    EXPECT_EQ(Read<int8_t>(direct.output), expected);
    EXPECT_EQ(Read<float>(converting.output), Scaled(expected, net.output_scale));
  }
}

TEST(Inference, EverySourceGivesTheReferenceResults) {
  const qtest::PadConv net = qtest::SamplePadConv({1, 9, 7, 3}, 4);
  const jtest::Bytes qmodel = qtest::Serialize(qtest::PadConvModel(net));
  const std::tuple<jtest::Bytes, GraphFormat, const PathChar*> sources[] = {
      {qmodel, OBX_GRAPH_FORMAT_QMODEL_BUFFER, OBX_PATH("\u00E9\u6A21\U0001F600.qmodel")},
      {jtest::Wrap(qmodel), OBX_GRAPH_FORMAT_JMODEL_BUFFER,
       OBX_PATH("\u00E9\u6A21\U0001F600.jmodel")}};
  for (const auto& [bytes, format, name] : sources) {
    SCOPED_TRACE(Text(name));
    const TempFile file(name, AsText(bytes));
    ExpectReferenceResults(net, LoadFile(file.Path()).graph.get());

    const std::string shifted = Text("?", AsText(bytes));
    const std::string_view unaligned = std::string_view(shifted).substr(1);
    ExpectReferenceResults(net, LoadBuffer(unaligned, format).graph.get());
  }
}

TEST(Inference, TracesItsSteps) {
  const BoundModel direct(MakeModel(CopyModel(kInt8, {1})));
  const BoundModel converting(MakeModel(CopyModel(kInt8, {1})), OBX_DTYPE_FLOAT32);
  const TraceRecorder recorder;
  direct.Infer();
  EXPECT_EQ(recorder.TakeEvents(),
            (Names{"VQU.DoPrepare: Begin", "VQU.DoPrepare: End", "VQU.DoInfer: Begin",
                   "VQU graphRunner START", "VQU graphRunner END", "VQU.DoInfer: End"}));
  converting.Infer();
  EXPECT_EQ(recorder.TakeEvents(),
            (Names{"VQU.DoPrepare: Begin", "VQU.DoPrepare: End", "VQU.DoInfer: Begin",
                   "input copy_buffer BEGIN", "input copy_buffer END", "VQU graphRunner START",
                   "VQU graphRunner END", "output copy_buffer START", "output copy_buffer END",
                   "VQU.DoInfer: End"}));

  obxSetModelInputInfo(direct.model.get(), nullptr, nullptr);
  MemoryInfo memory;
  obxGetModelMemoryInfo(direct.model.get(), &memory);
  obxSetModelInput(direct.model.get(), nullptr, direct.input.get());
  obxSetModelOutput(direct.model.get(), nullptr, direct.output.get());
  obxResetModelStates(direct.model.get());
  Names expected;
  for (const char* step : {"SetInputInfo", "GetInitOutputInfo", "Init", "GetMemoryInfo", "SetInput",
                           "SetOutput", "Prepare", "ResetStates"}) {
    for (const char* edge : {": Begin", ": End"}) expected.push_back(Text("VQU.Do", step, edge));
  }
  EXPECT_EQ(recorder.TakeEvents(), expected);
}

// The scales would show any conversion.
template <typename T>
void ExpectChainCopiesBytes(qtest::Type type, const std::vector<T>& values) {
  const BoundModel first(MakeModel(CopyModel(type, {1, 5}, 0.5f)));
  const BoundModel second(MakeModel(CopyModel(type, {1, 5}, 4)));
  const TensorHandle link = first.output.get();
  Must(obxSetModelInput(second.model.get(), nullptr, link));
  for (const bool lives_in_first : {false, true}) {
    if (lives_in_first) Must(obxSetModelOutput(first.model.get(), nullptr, link));
    Write(second.input, std::vector<T>(5));
    Write(first.input, values);
    EXPECT_EQ(first.Infer(), Ok());
    EXPECT_EQ(second.Infer(), Ok());
    EXPECT_EQ(Read<T>(second.output), values);
  }
}

TEST(Binding, OneModelsOutputCanBeTheNextOnesInput) {
  ExpectChainCopiesBytes<int8_t>(kInt8, {1, -2, 3, 127, -128});
  ExpectChainCopiesBytes<float>(qtest::kFloat32, {0.1f, -2, 3, 1e30f, -128});
}

TEST(Binding, AFloatTensorLinksAFloatModelToAnInt8One) {
  const BoundModel floats(MakeModel(CopyModel(qtest::kFloat32, {1, 2})));
  const BoundModel int8s(MakeModel(CopyModel(kInt8, {1, 2}, 0.5f)));
  const TensorHandle link = floats.output.get();
  Must(obxSetModelInput(int8s.model.get(), nullptr, link));
  for (const int8_t stored : Int8s{3, 5}) {
    Write(floats.input, Scaled({stored, -4}, 0.5f));
    EXPECT_EQ(floats.Infer(), Ok());
    EXPECT_EQ(int8s.Infer(), Ok());
    EXPECT_EQ(Read<int8_t>(int8s.output), (Int8s{stored, -4}));
    // For the second round the tensor moves from its own storage into the float model's buffer.
    Must(obxSetModelOutput(floats.model.get(), nullptr, link));
  }
}

TEST(Binding, AFloatTensorHoldsOneItemOrTheWholeBatch) {
  const BoundModel bound(MakeModel(CopyModel(kInt8, {3, 2})), OBX_DTYPE_FLOAT32);
  const auto make = [](uint32_t count) {
    return MakeTensor({OBX_DTYPE_FLOAT32, OBX_LAYOUT_C, {count}});
  };
  const TensorPtr batch = make(6);
  Must(obxSetModelOutput(bound.model.get(), nullptr, batch.get()));

  for (const uint32_t count : {1U, 4U, 7U, UINT32_MAX}) {
    const TensorPtr tensor = make(count);
    EXPECT_EQ(Call(obxSetModelInput(bound.model.get(), nullptr, tensor.get())),
              BadParam(Text("Bad element count for input: ", count, ", expected: 2")));
    EXPECT_EQ(Elements<float>(tensor).data(), nullptr);
  }
  Write<float>(bound.input, {1, 2});
  EXPECT_EQ(bound.Infer(), Ok());
  EXPECT_EQ(Read<float>(batch), (Floats{1, 2, 0, 0, 0, 0}));
}

TEST(Binding, ATensorOfAnUnknownLayoutHasOneElement) {
  const ModelPtr model = MakeModel(CopyModel(kInt8, {2, 2, 2, 2, 2}));
  const TensorPtr tensor = MakeTensor({OBX_DTYPE_FLOAT32, Layout{7}, {2, 2, 2, 2, 2}});
  Must(obxSetModelInput(model.get(), nullptr, tensor.get()));
  EXPECT_EQ(Read<float>(tensor), Floats{0});
}

TEST(Binding, RefusesAnyOtherDifference) {
  const std::pair<qtest::Type, TensorInfo> cases[] = {
      {qtest::kFloat32, {OBX_DTYPE_INT8, OBX_LAYOUT_NC, {1, 2}}},
      {qtest::kUint8, {OBX_DTYPE_FLOAT32, OBX_LAYOUT_NC, {1, 2}}},
      {kInt8, {OBX_DTYPE_INT8, OBX_LAYOUT_NC, {3, 2}}}};
  for (const auto& [type, info] : cases) {
    const ModelPtr model = MakeModel(CopyModel(type, {3, 2}));
    EXPECT_EQ(Call(obxSetModelOutput(model.get(), nullptr, MakeTensor(info).get())),
              BadParam(Text("Unsupported dual dataType tensor: ", info, " and ",
                            OutputInfo(model.get()))));
  }
}

TEST(Binding, AChangedLayoutMovesNoData) {
  ModelPtr model = MakeModel(CopyModel(kInt8, {1, 1, 2, 3}));
  const TensorInfo planar{OBX_DTYPE_INT8, OBX_LAYOUT_NCHW, {1, 3, 1, 2}};
  Must(obxSetModelInputInfo(model.get(), nullptr, &planar));
  const BoundModel bound(std::move(model));
  Write<int8_t>(bound.input, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(bound.Infer(), Ok());
  EXPECT_EQ(Read<int8_t>(bound.output), (Int8s{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace OBX::test
