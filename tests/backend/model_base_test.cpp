#include "backend/model_base.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/models.h"

namespace OBX::test {
namespace {

constexpr TensorInfo kImage{OBX_DTYPE_INT8, OBX_LAYOUT_NCHW, {1, 3, 8, 9}};
constexpr TensorInfo kVector{OBX_DTYPE_INT8, OBX_LAYOUT_C, {4}};

Outcome NotReady(std::string text) { return {OBX_ERROR_MODEL_NOT_READY, std::move(text)}; }

// A backend with the outputs "image" and "vector" and no optional feature, which notes its calls.
class RecordingModel final : public ModelBase {
 public:
  explicit RecordingModel(const std::vector<NamedInfo>& inputs) {
    SetInitialInputInfos(inputs);
    AssignOutputNames({"image", "vector"});
  }

  ModelHandle Handle() { return ToModelHandle(this); }
  std::string TakeCalls() { return std::exchange(calls_, ""); }

 private:
  void DoGetInitOutputInfo(InfoMap& infos) override {
    calls_ += "outputs ";
    infos.Insert("image") = kImage;
    infos.Insert("vector") = kVector;
  }

  void DoSetInputInfo(const std::string& name, const TensorInfo&) override { calls_ += name + " "; }
  void DoInit(const InfoMap&) override { calls_ += "init "; }
  MemoryInfo DoGetMemoryInfo() override { return {}; }
  void DoSetInput(const std::string& name, TensorBase&) override { calls_ += "in:" + name + " "; }
  void DoSetOutput(const std::string& name, TensorBase&) override { calls_ += "out:" + name + " "; }
  void DoPrepare() override { calls_ += "prepare "; }
  void DoInfer() override { calls_ += "infer "; }
  void DoResetStates() override { calls_ += "reset "; }

  std::string calls_;
};

TEST(ModelBase, InitialisesAndPreparesOnceUntilItsInfosChange) {
  RecordingModel model({{"z", kImage}, {"a", kVector}});
  const TensorPtr image = MakeTensor(kImage), vector = MakeTensor(kVector);
  InputInfo(model.Handle(), "z");
  EXPECT_EQ(model.TakeCalls(), "");

  EXPECT_EQ(Call(obxInfer(model.Handle())), NotReady("Input tensor is not set: z"));
  model.SetInput("z", image.get());
  model.SetInput("a", vector.get());
  model.SetOutput("image", image.get());
  EXPECT_EQ(Call(obxPrepareModel(model.Handle())), NotReady("Output tensor is not set: vector"));
  EXPECT_EQ(model.TakeCalls(), "z a outputs init in:z in:a out:image ");

  model.SetOutput("vector", vector.get());
  model.ResetStates();
  model.SetInput("a", vector.get());
  model.Prepare();
  model.Infer();
  EXPECT_EQ(model.TakeCalls(), "out:vector prepare reset in:a infer ");

  // Even a call that fails starts it over, and the bindings survive.
  obxSetModelInputInfo(model.Handle(), "a", nullptr);
  model.Infer();
  EXPECT_EQ(model.TakeCalls(), "z a outputs init prepare infer ");

  const NameList none{};
  model.SetOutputNames(&none);
  MemoryInfo memory;
  model.GetMemoryInfo(&memory);
  EXPECT_EQ(model.TakeCalls(), "z a outputs init ");
}

TEST(ModelBase, OverridesOnlyUnspecifiedDimensionsAndTheLayout) {
  RecordingModel model({{"x", {OBX_DTYPE_INT8, OBX_LAYOUT_NCHW, {0, 3, 8, 9}}}});
  const auto set = [&](const TensorInfo& info) {
    return Call(obxSetModelInputInfo(model.Handle(), nullptr, &info));
  };
  EXPECT_EQ(Call(obxPrepareModel(model.Handle())),
            NotReady("Input x has unspecified dimensions: (int8, NCHW, [?, 3, 8, 9])"));

  const TensorInfo refused[] = {{OBX_DTYPE_FLOAT32, OBX_LAYOUT_NCHW, {1, 3, 8, 9}},
                                {OBX_DTYPE_INT8, OBX_LAYOUT_NCHW, {1, 3, 8, 0}},
                                {OBX_DTYPE_INT8, OBX_LAYOUT_NHWC, {1, 3, 8, 9}}};
  for (const TensorInfo& info : refused) {
    EXPECT_EQ(
        set(info),
        BadParam(Text("Cannot override input x info (int8, NCHW, [?, 3, 8, 9]) with ", info)));
  }
  EXPECT_EQ(set(kVector), Internal("Cannot convert NCHW layout to C"));
  EXPECT_EQ(set({OBX_DTYPE_INT8, {}, {}}), Internal("invalid unordered_map<K, T> key"));

  EXPECT_EQ(set({OBX_DTYPE_INT8, OBX_LAYOUT_NHWC, {5, 8, 9, 3}}), Ok());
  EXPECT_EQ(Text(InputInfo(model.Handle())), "(int8, NHWC, [5, 8, 9, 3])");
  EXPECT_EQ(Text(OutputInfo(model.Handle(), "image")), "(int8, NHWC, [1, 3, 8, 9])");
  EXPECT_EQ(Text(OutputInfo(model.Handle(), "vector")), Text(kVector));

  EXPECT_EQ(set(kImage), Ok());
  EXPECT_EQ(Text(OutputInfo(model.Handle(), "image")), Text(kImage));
}

TEST(ModelBase, FindsInputsAndOutputsByName) {
  RecordingModel model({});
  TensorInfo info{};
  EXPECT_EQ(Call(obxGetModelInputInfo(model.Handle(), "x", &info)),
            BadParam("There are no input nodes in this model"));
  EXPECT_EQ(Call(obxGetModelOutputInfo(model.Handle(), nullptr, &info)),
            BadParam("Bad name parameter: NULL"));
  EXPECT_EQ(Call(obxGetModelOutputInfo(model.Handle(), "Image", &info)),
            BadParam("Bad output name: Image"));

  const char* item = "";
  NameList names{1, &item};
  model.GetInputNames(&names);
  EXPECT_TRUE(names.count == 0 && names.items == nullptr);
}

TEST(ModelBase, RefusesWhatTheBackendDoesNotOffer) {
  RecordingModel model({{"x", kImage}});
  const ModelHandle handle = model.Handle();
  const std::pair<Outcome, std::string> cases[] = {
      {Call(obxGetModelQOS(handle, {}, {})), "QOS input "},
      {Call(obxGetModelDynamicParam(handle, {}, {})), "dynamic param input "},
      {Call(obxSetModelDynamicParam(handle, {}, {})), "dynamic param input "},
      {Call(obxGetModelInputScaleFactor(handle, {}, {})), "get input scales "},
      {Call(obxGetModelOutputScaleFactor(handle, {}, {})), "get output scales "}};
  for (const auto& [actual, feature] : cases) {
    EXPECT_EQ(actual, Unsupported("no support for " + feature));
  }
  EXPECT_EQ(Call(obxSetModelInput(handle, "x", MakeTensor(kVector).get())),
            BadParam("Bad tensor info: (int8, C, [4]), expected: (int8, NCHW, [1, 3, 8, 9])"));
}

}  // namespace
}  // namespace OBX::test
