#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "support/jmodel_builder.h"
#include "support/library_state.h"
#include "support/models.h"
#include "support/temp_file.h"
#include "support/trace_recorder.h"

namespace OBX::test {
namespace {

using qtest::CopyModel;
using qtest::kInt8;
using testing::Contains;
using testing::ElementsAre;

Outcome NotDeserialized() { return BadParam("VQU: Failed to deserialize model"); }

Names ModelNames(Status (*get)(ModelHandle, NameList*), const ModelPtr& model) {
  NameList list{};
  Must(get(model.get(), &list));
  const Names names(list.items, list.items + list.count);
  std::free(list.items);
  return names;
}

TEST(ModelCreation, TakesTheLastEntryOfThePlatform) {
  // An entry is recognised by the length of its input, which is its position counted from 1.
  jtest::Container container;
  for (const int kind : {1, 2, 4, 2, 1, 4, 5, 0}) {
    const auto position = static_cast<int32_t>(container.entries.size() + 1);
    container.entries.push_back(
        {static_cast<uint8_t>(kind), qtest::Serialize(CopyModel(kInt8, {1, position}))});
  }
  const ContextPtr context = MakeContext();
  const TraceRecorder recorder;
  const auto create = [&](const char* platform) {
    const ScopedVariable emulated("PELORA_EMULATED_PLATFORM", platform);
    const jtest::Bytes bytes = jtest::Serialize(container);
    return CreateModel(LoadBuffer(AsText(bytes), OBX_GRAPH_FORMAT_JMODEL_BUFFER).graph.get(),
                       {context.get()});
  };

  const std::tuple<const char*, uint32_t, const char*> cases[] = {
      {"1", 5, "VQU Platform 1"}, {"2", 4, "VQU Platform 2"}, {"0", 6, "VQU Platform Unknown"}};
  for (const auto& [platform, position, event] : cases) {
    EXPECT_EQ(InputInfo(create(platform).model.get()).shape[1], position);
    EXPECT_THAT(recorder.TakeEvents(), Contains(event));
  }
  EXPECT_EQ(create("3").outcome, NotDeserialized());
  container.entries.push_back({.kind = 1});
  EXPECT_EQ(create("1").outcome, NotDeserialized());
}

TEST(ModelCreation, NeedsAGraphOfACompiledModel) {
  GraphHandle handle = nullptr;
  Must(obxCreateGraph(nullptr, &handle));
  const GraphPtr graph(handle);
  EXPECT_EQ(CreateModel(handle).outcome, OperationNotFound("0"));

  const OpDesc desc{
      OBX_OP_PLACEHOLDER, "x", {.placeholder = {{OBX_DTYPE_FLOAT32, OBX_LAYOUT_C, {1}}}}};
  OperationHandle op = nullptr;
  Must(obxCreateOperation(handle, &desc, &op));
  EXPECT_EQ(CreateModel(handle).outcome,
            BadParam("VQU: Model cannot be created by a non-JModel graph object"));

  EXPECT_EQ(CreateModel(LoadBuffer("junk", OBX_GRAPH_FORMAT_QMODEL_BUFFER).graph.get()).outcome,
            NotDeserialized());

  const TempFile file(OBX_PATH("m.dll"), AsText(qtest::Serialize(CopyModel(kInt8, {1}))));
  const GraphPtr from_file = LoadFile(file.Path()).graph;
  EXPECT_EQ(CreateModel(from_file.get()).outcome, Ok());
  std::filesystem::remove(platform::ToNativePath(file.Path()));
  EXPECT_EQ(CreateModel(from_file.get()).outcome, NotDeserialized());
}

TEST(ModelCreation, RefusesWhatItCannotDescribe) {
  qtest::Model no_outputs = CopyModel(kInt8, {1}), numbered_device = no_outputs;
  no_outputs.outputs.clear();
  numbered_device.children[0].attributes["device"] = 7;
  const std::pair<qtest::Model, Outcome> cases[] = {
      {{.has_root = false}, BadParam("QMODEL: Failed to get subgraph")},
      {{}, BadParam("There are no input scales in this model")},
      {no_outputs, BadParam("There are no output scales in this model")},
      {numbered_device, Internal("Bad any_cast")},
      {CopyModel(qtest::kFloat8, {1}),
       Internal("Data type is not specified: (unknown dtype 0, C, [1])")},
      {CopyModel(kInt8, {1, 1, 1, 1, 1, 1}), BadParam("Too many dimensions: 6")},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(CreateModel(source).outcome, expected);
}

TEST(ModelCreation, ShowsWhyTheRuntimeMadeNoRunner) {
  qtest::Model source = qtest::PadConvModel(qtest::SamplePadConv({1, 4, 4, 1}, 1));
  source.children[0].name = "other";
  Outcome outcome;
  EXPECT_THAT(CaptureErrorStream([&] { outcome = CreateModel(source).outcome; }),
              testing::StartsWith("Subgraph other needs the kernel PadKernelRunner"));
  EXPECT_EQ(outcome, BadParam("QMODEL: Failed to create model runner"));
}

TEST(ModelCreation, DescribesTheRunnersTensors) {
  const std::tuple<qtest::Type, std::vector<int32_t>, const char*> cases[] = {
      {qtest::kFloat32, {8, 3, 5, 7}, "(float32, NHWC, [1, 3, 5, 7])"},
      {qtest::kFloat16, {2, 3, 5}, "(float16, HWC, [1, 3, 5])"},
      {qtest::kUint8, {2, 3}, "(uint8, NC, [1, 3])"},
      {qtest::kInt16, {9}, "(int16, C, [1])"},
      {qtest::kUint32, {}, "(uint32, Undefined, [])"},
      {{2, 32}, {2, 2, 2, 2, 2}, "(int32, Undefined, [])"},
      {{3, 16}, {1}, "(uint16, C, [1])"},
  };
  for (const auto& [type, shape, expected] : cases) {
    const BoundModel bound(MakeModel(CopyModel(type, shape)));
    EXPECT_EQ(Text(InputInfo(bound.model.get())), expected);
    EXPECT_EQ(Text(OutputInfo(bound.model.get())), expected);

    const std::vector<int8_t> bytes = qtest::SampleValues(Read<int8_t>(bound.input).size());
    Write(bound.input, bytes);
    EXPECT_EQ(bound.Infer(), Ok());
    EXPECT_EQ(Read<int8_t>(bound.output), bytes) << expected;
  }
}

TEST(ModelCreation, ListsNamesAndScalesInTheRunnersOrder) {
  qtest::Model source;
  qtest::AddCopy(source, {"z", {1}, kInt8, 0.5f}, "y");
  qtest::AddCopy(source, {"a", {1}, kInt8, 2}, "b");
  std::ranges::reverse(source.outputs);
  const ModelPtr model = MakeModel(source);
  EXPECT_THAT(ModelNames(obxGetModelInputNames, model), ElementsAre("z", "a"));
  EXPECT_THAT(ModelNames(obxGetModelOutputNames, model), ElementsAre("b", "y"));

  const float* scales = nullptr;
  uint64_t count = 0;
  Must(obxGetModelInputScaleFactor(model.get(), &scales, &count));
  EXPECT_THAT(std::vector(scales, scales + count), ElementsAre(0.5f, 2.0f));
  Must(obxGetModelOutputScaleFactor(model.get(), &scales, &count));
  EXPECT_THAT(std::vector(scales, scales + count), ElementsAre(2.0f, 0.5f));

  MemoryInfo memory{};
  Must(obxGetModelMemoryInfo(model.get(), &memory));
  EXPECT_EQ(memory.size, 0x100000U);
}

TEST(ModelOutputNames, CanBeSetFromTheModelsOwnList) {
  const std::string name(40, 'o');
  qtest::Model source;
  qtest::AddCopy(source, {"input", {1}}, name);
  const BoundModel bound(MakeModel(source));
  NameList own{};
  Must(obxGetModelOutputNames(bound.model.get(), &own));
  EXPECT_EQ(Call(obxSetModelOutputNames(bound.model.get(), &own)), Ok());
  std::free(own.items);
  EXPECT_EQ(ModelNames(obxGetModelOutputNames, bound.model), Names{name});
  EXPECT_EQ(bound.Infer(), Ok());
}

TEST(ModelOutputNames, OneThatTheRunnerLacksCannotBeBound) {
  const BoundModel bound(MakeModel(CopyModel(kInt8, {1})));
  const char* items[] = {"ghost", "ghost"};
  const NameList ghosts{2, items}, none{};
  Must(obxSetModelOutputNames(bound.model.get(), &ghosts));
  EXPECT_THAT(ModelNames(obxGetModelOutputNames, bound.model), ElementsAre("ghost", "ghost"));
  EXPECT_EQ(Call(obxSetModelOutput(bound.model.get(), "ghost", bound.output.get())),
            BadParam("Unsupported dual dataType tensor: (int8, C, [1]) and "
                     "(unknown dtype 0, Undefined, [])"));
  EXPECT_EQ(bound.Infer().message, "Output tensor is not set: ghost");

  Must(obxSetModelOutputNames(bound.model.get(), &none));
  EXPECT_EQ(ModelNames(obxGetModelOutputNames, bound.model), Names{});
  EXPECT_EQ(bound.Infer(), Ok());
}

// The runner is free to compute an output that nobody reads.
TEST(ModelOutputNames, ASubsetOfTheRunnersOutputsCanBeRun) {
  qtest::Model source;
  qtest::AddCopy(source, {"a", {1, 2}}, "b");
  qtest::AddCopy(source, {"c", {1, 2}}, "d");
  const ModelPtr model = MakeModel(source);
  const char* items[] = {"d"};
  const NameList wanted{1, items};
  Must(obxSetModelOutputNames(model.get(), &wanted));

  const TensorPtr a = MakeTensor(InputInfo(model.get(), "a"));
  const TensorPtr c = MakeTensor(InputInfo(model.get(), "c"));
  const TensorPtr d = MakeTensor({OBX_DTYPE_FLOAT32, OBX_LAYOUT_NC, {1, 2}});
  Must(obxSetModelInput(model.get(), "a", a.get()));
  Must(obxSetModelInput(model.get(), "c", c.get()));
  Must(obxSetModelOutput(model.get(), "d", d.get()));
  Write<int8_t>(c, {5, -6});
  EXPECT_EQ(Call(obxInfer(model.get())), Ok());
  EXPECT_EQ(Read<float>(d), (std::vector<float>{5, -6}));
}

TEST(ModelQOS, KeepsTheFirstValueOfAKeyAndOnlyKnownPriorities) {
  const char* keys[] = {"fps", "priority", "fps"};
  const NameList list{3, keys};
  const uint32_t priorities[][2] = {{256, 256}, {384, 384}, {640, 640}, {300, 512}};
  for (const auto& [given, kept] : priorities) {
    const uint32_t values[] = {UINT32_MAX, given, 60};
    const ModelPtr model = CreateModel(CopyModel(kInt8, {1}), {nullptr, &list, values}).model;
    uint32_t read[] = {1, 1, 1};
    Must(obxGetModelQOS(model.get(), "fps", &read[0]));
    Must(obxGetModelQOS(model.get(), "priority", &read[1]));
    Must(obxGetModelQOS(model.get(), "latency", &read[2]));
    EXPECT_THAT(read, ElementsAre(UINT32_MAX, kept, 0));
  }
}

TEST(ModelQOS, RefusesBadKeysAndLists) {
  const Outcome unsupported = BadParam("invalid QOS key. Supported keys: fps, latency, priority");
  const qtest::Model source = CopyModel(kInt8, {1});
  const auto create = [&](NameList list, const uint32_t* values) {
    return CreateModel(source, {nullptr, &list, values}).outcome;
  };
  const char* keys[] = {"fps", "FPS", nullptr};
  uint32_t value = 1;
  EXPECT_EQ(create({1, &keys[0]}, nullptr), NullParam("qos_values"));
  EXPECT_EQ(create({1, &keys[1]}, &value), unsupported);
  EXPECT_EQ(create({1, &keys[2]}, &value), BadParam("Bad key parameter: NULL"));
  EXPECT_EQ(create({1, nullptr}, &value), NullParam("qos_strings->items"));
  EXPECT_EQ(Call(obxGetModelQOS(MakeModel(source).get(), "gops", &value)), unsupported);
}

}  // namespace
}  // namespace OBX::test
