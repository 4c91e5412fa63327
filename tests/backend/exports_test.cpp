#include <gmock/gmock.h>

#include <functional>
#include <regex>

#include "support/library_state.h"
#include "support/models.h"

namespace OBX::test {
namespace {

using testing::StartsWith;

// In a line, "@" stands for a null pointer.
struct CallCase {
  const char* line;
  std::function<void()> call;
};

// Each call gets a null handle, which it must log and then refuse.
void ExpectLoggedAndRefused(const Outcome& refusal, std::initializer_list<CallCase> cases) {
  for (const CallCase& row : cases) {
    const std::string line = std::regex_replace(row.line, std::regex("@"), "0000000000000000");
    LoadBuffer("", {});  // Leaves another last error.
    EXPECT_THAT(CaptureLog(row.call), StartsWith("DEBUG: " + line));
    EXPECT_EQ(obxGetLastError(), refusal.message) << line;
  }
}

constexpr TensorInfo kInfo{OBX_DTYPE_INT8, OBX_LAYOUT_NC, {1, 4}};

TEST(Exports, OfContexts) {
  ExpectLoggedAndRefused(
      BadParam("Bad context handle"),
      {{"obxPrepareContext(context=@)", [] { obxPrepareContext({}); }},
       {"obxWaitDevice(context=@)", [] { obxWaitDevice({}); }},
       {"obxReleaseContext(context=@)", [] { obxReleaseContext({}); }},
       {"obxCreateModelFromGraph(context=@, graph=@, model=@)",
        [] { obxCreateModelFromGraph({}, {}, {}, {}, {}); }},
       {"obxCreateTensor(context=@, info=(int8, NC, [1, 4]), mode=ReadOnly, tensor=@)",
        [] { obxCreateTensor({}, &kInfo, OBX_ACCESS_MODE_READ_ONLY, {}); }}});

  const ContextParams params{UINT32_MAX};
  EXPECT_THAT(CaptureLog([&] { obxCreateDefaultContext(&params, nullptr); }),
              StartsWith("INFO: obxCreateDefaultContext(params=(device_idx: 4294967295), "
                         "context=0000000000000000)"));
}

TEST(Exports, OfModels) {
  ExpectLoggedAndRefused(
      NullParam("model"),
      {{"obxGetModelInputNames(model=@)", [] { obxGetModelInputNames({}, {}); }},
       {"obxGetModelOutputNames(model=@)", [] { obxGetModelOutputNames({}, {}); }},
       {"obxSetModelOutputNames(model=@, names=@)", [] { obxSetModelOutputNames({}, {}); }},
       {"obxGetModelInputInfo(model=@, name=x, info=@)", [] { obxGetModelInputInfo({}, "x", {}); }},
       {"obxSetModelInputInfo(model=@, name=NULL, info=(int8, NC, [1, 4]))",
        [] { obxSetModelInputInfo({}, {}, &kInfo); }},
       {"obxGetModelOutputInfo(model=@, info=@)", [] { obxGetModelOutputInfo({}, "x", {}); }},
       {"obxGetModelMemoryInfo(model=@, info=@)", [] { obxGetModelMemoryInfo({}, {}); }},
       {"obxGetModelQOS(model=@)", [] { obxGetModelQOS({}, {}, {}); }},
       {"obxGetModelDynamicParam(model=@)", [] { obxGetModelDynamicParam({}, {}, {}); }},
       {"obxSetModelDynamicParam(model=@)", [] { obxSetModelDynamicParam({}, {}, {}); }},
       {"obxGetModelInputScaleFactor(model=@)", [] { obxGetModelInputScaleFactor({}, {}, {}); }},
       {"obxGetModelOutputScaleFactor(model=@)", [] { obxGetModelOutputScaleFactor({}, {}, {}); }},
       {"obxSetModelInput(model=@, name=x, input=@)", [] { obxSetModelInput({}, "x", {}); }},
       {"obxSetModelOutput(model=@, name=x, output=@)", [] { obxSetModelOutput({}, "x", {}); }},
       {"obxPrepareModel(model=@)", [] { obxPrepareModel({}); }},
       {"obxInfer(model=@)", [] { obxInfer({}); }},
       {"obxResetModelStates(model=@)", [] { obxResetModelStates({}); }},
       {"obxReleaseModel(model=@)", [] { obxReleaseModel({}); }}});
}

TEST(Exports, OfTensors) {
  ExpectLoggedAndRefused(
      BadParam("Bad tensor handle"),
      {{"obxGetTensorInfo(tensor=@, info=NULL)", [] { obxGetTensorInfo({}, {}); }},
       {"obxMapTensor(tensor=@, size=@)", [] { obxMapTensor({}, {}, {}); }},
       {"obxUnmapTensor(tensor=@, data=@)", [] { obxUnmapTensor({}, {}); }},
       {"obxCopyTensor(src=@, dst=@)", [] { obxCopyTensor({}, {}); }},
       {"obxReleaseTensor(tensor=@)", [] { obxReleaseTensor({}); }}});
}

TEST(Exports, RefuseNullArgumentsInOrder) {
  const ContextPtr context = MakeContext();
  const BoundModel bound(MakeModel(qtest::CopyModel(qtest::kInt8, {1, 4})));
  const ModelHandle model = bound.model.get();
  const TensorHandle tensor = bound.input.get();
  ContextHandle new_context = nullptr;
  ModelHandle new_model = nullptr;
  const char* null_item = nullptr;
  const NameList no_items{1, nullptr}, no_name{1, &null_item};
  const float* scales = nullptr;
  uint32_t value = 0;

  const std::pair<Outcome, Outcome> cases[] = {
      {Call(obxCreateDefaultContext({}, {})), NullParam("context")},
      {Call(obxCreateDefaultContext({}, &new_context)), NullParam("params")},
      {Call(obxCreateModelFromGraph(context.get(), {}, {}, {}, {})), NullParam("model")},
      {Call(obxCreateModelFromGraph(context.get(), {}, &new_model, {}, {})),
       BadParam("Bad graph handle")},
      {Call(obxCreateTensor(context.get(), {}, {}, {})), NullParam("info")},
      {Call(obxCreateTensor(context.get(), &kInfo, {}, {})), NullParam("tensor")},
      {Call(obxGetModelInputNames(model, {})), NullParam("names")},
      {Call(obxGetModelOutputNames(model, {})), NullParam("names")},
      {Call(obxSetModelOutputNames(model, {})), NullParam("names")},
      {Call(obxSetModelOutputNames(model, &no_items)), NullParam("names->items")},
      {Call(obxSetModelOutputNames(model, &no_name)), BadParam("Bad name parameter: NULL")},
      {Call(obxGetModelInputInfo(model, "x", {})), NullParam("info")},
      {Call(obxGetModelOutputInfo(model, "x", {})), NullParam("info")},
      {Call(obxSetModelInputInfo(model, "x", {})), NullParam("info")},
      {Call(obxGetModelMemoryInfo(model, {})), NullParam("info")},
      {Call(obxGetModelQOS(model, {}, &value)), BadParam("Bad key parameter: NULL")},
      {Call(obxGetModelQOS(model, "fps", {})), NullParam("value")},
      {Call(obxGetModelInputScaleFactor(model, {}, {})), NullParam("scale_ptr")},
      {Call(obxGetModelOutputScaleFactor(model, &scales, {})), NullParam("count")},
      {Call(obxSetModelInput(model, "x", {})), BadParam("Bad input name: x")},
      {Call(obxSetModelInput(model, {}, {})), NullParam("input")},
      {Call(obxSetModelOutput(model, {}, {})), NullParam("output")},
      {Call(obxGetTensorInfo(tensor, {})), BadParam("Tensor info must not be NULL")},
      {Call(obxMapTensor(tensor, {}, {})), NullParam("data")},
      {Call(obxUnmapTensor(tensor, {})), BadParam("Bad data parameter")},
      {Call(obxCopyTensor(tensor, {})), BadParam("Bad tensor handle")},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_EQ(scales, nullptr);
  EXPECT_EQ(bound.Infer(), Ok());
}

}  // namespace
}  // namespace OBX::test
