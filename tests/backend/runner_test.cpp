// What the backend tells the runtime, and how it takes answers that the software runner never
// gives.
#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "pelora/tarvex.h"
#include "software_runner.h"
#include "support/models.h"
#include "support/trace_recorder.h"

namespace OBX::test {
namespace {

using Buffers = std::vector<mosk::TensorBuffer*>;
using Texts = std::map<std::string, std::string>;
using QOS = std::map<std::string, uint32_t>;

// The record shared by the tests and the Tarvex::create_graph_runner defined at the end of this
// file. A test sets the first three fields before it creates a model. Creation then fills attrs,
// libraries and kernels, and the SpyRunner appends to calls while inferences run.
struct Runtime {
  bool makes_runner = true;
  int32_t submit_status = 0;
  // Not owned. A test that sets it must keep the buffer and its tensor alive for as long as the
  // model's runner can hand them out.
  mosk::TensorBuffer* extra_output = nullptr;

  // Empty when the backend passed a null pointer, which the tests tell apart from an Attrs object
  // that lacks a certain key.
  std::optional<qel::Attrs> attrs;
  Texts libraries;
  Texts kernels;
  Names calls;
} runtime;

class SpyRunner final : public mosk::RunnerExt {
 public:
  // The member order matters: runner_ is declared first, so it has already taken over the runner
  // when outputs_ is copied from it. With the two swapped, outputs_ would read a null pointer.
  explicit SpyRunner(std::unique_ptr<mosk::RunnerExt> runner)
      : runner_(std::move(runner)), outputs_(runner_->output_buffers()) {
    if (runtime.extra_output != nullptr) outputs_.push_back(runtime.extra_output);
  }

  const Buffers& input_buffers() const override { return runner_->input_buffers(); }
  const Buffers& output_buffers() const override { return outputs_; }

  // Records the tensor names, inputs first, and does not forward the job to the wrapped runner.
  // Nothing is computed, so output buffers keep their contents. Job number 42 comes back in wait,
  // which shows that the backend passes it on.
  Submission submit(const Buffers& inputs, const Buffers& outputs) override {
    for (const Buffers& buffers : {inputs, outputs}) {
      for (const auto* buffer : buffers) runtime.calls.push_back(buffer->get_tensor()->name());
    }
    return {42, runtime.submit_status};
  }

  void wait(uint32_t job, int32_t timeout_ms) override {
    runtime.calls.push_back(Text("wait ", job, " ", timeout_ms));
  }

 private:
  std::unique_ptr<mosk::RunnerExt> runner_;
  Buffers outputs_;
};

class Runner : public testing::Test {
 protected:
  // The record is a global, so each test starts by clearing what an earlier one left there.
  Runner() { runtime = {}; }

  const qtest::Model source_ = qtest::CopyModel(qtest::kInt8, {1});
};

TEST_F(Runner, GetsTheLibrariesAndTheKernels) {
  qtest::Model source = qtest::PadConvModel(qtest::SamplePadConv({1, 4, 4, 1}, 1));
  // These three children get no kernel: one is for another device, one spells the device in lower
  // case and one names none. None of them may show up in runtime.kernels.
  source.children.push_back({"other_cpu", {{"device", "CPU"}}});
  source.children.push_back({"lower_case", {{"device", "hvu"}}});
  source.children.push_back({"no_device"});
  MakeModel(source);
  EXPECT_EQ(runtime.libraries,
            (Texts{{"ref", "libtarvex.so"}, {"run", "libtarvex.so"}, {"sim", "libtarvex.so"}}));
  EXPECT_EQ(runtime.kernels,
            (Texts{{"subgraph_pad", "PadKernelRunner"}, {"subgraph_conv", "HvuKernelRunner"}}));
}

TEST_F(Runner, GetsAttributesOnlyForAnIndexOrAKeyList) {
  const char* keys[] = {"fps", "priority", "fps"};
  const uint32_t values[] = {30, 7, 60};
  // A list with a count of 0 is not the same as no list: it still makes the backend pass
  // attributes, with an empty qos_params.
  const NameList list{3, keys}, empty{};

  // Values without a key list count for nothing, so the runner gets a null attrs pointer.
  ASSERT_EQ(CreateModel(source_, {nullptr, nullptr, values}).outcome, Ok());
  EXPECT_FALSE(runtime.attrs.has_value());

  const TraceRecorder recorder;
  CreateModel(source_, {nullptr, &empty});
  EXPECT_EQ(runtime.attrs.value().attribute<QOS>("qos_params"), QOS{});
  EXPECT_FALSE(runtime.attrs->has_attribute("ctx_idx") ||
               runtime.attrs->has_attribute("async_exec"));
  EXPECT_THAT(recorder.TakeEvents(), testing::Contains("VQU.GetHWAttrs QOS: Begin"));

  // The context made with 1 yields ctx_idx 0, and the one made with 3 below yields 2. Without a
  // key list, qos_params is absent rather than empty.
  CreateModel(source_, {MakeContext(1).get()});
  EXPECT_EQ(runtime.attrs->attribute<int32_t>("ctx_idx"), 0);
  EXPECT_FALSE(runtime.attrs->has_attribute("qos_params"));

  CreateModel(source_, {MakeContext(3).get(), &list, values});
  // "fps" is listed twice, with 30 and 60, and the first value stays. The priority given as 7
  // arrives as 512.
  EXPECT_EQ(runtime.attrs->attribute<QOS>("qos_params"), (QOS{{"fps", 30}, {"priority", 512}}));
  EXPECT_EQ(runtime.attrs->attribute<int32_t>("ctx_idx"), 2);
  EXPECT_FALSE(runtime.attrs->attribute<bool>("async_exec"));
}

TEST_F(Runner, GetsItsBuffersInItsOwnOrderAndIsWaitedFor) {
  // The names run against the alphabet, and the tensors are bound in the reverse of the graph's
  // order. The recorded order z, a, y, b can therefore come neither from sorting nor from the
  // binding calls.
  qtest::Model source;
  qtest::AddCopy(source, {"z", {1}}, "y");
  qtest::AddCopy(source, {"a", {1}}, "b");
  const ModelPtr model = MakeModel(source);
  const TensorPtr tensor = MakeTensor(InputInfo(model.get(), "a"));
  for (const char* name : {"b", "y"}) Must(obxSetModelOutput(model.get(), name, tensor.get()));
  for (const char* name : {"a", "z"}) Must(obxSetModelInput(model.get(), name, tensor.get()));
  EXPECT_EQ(Call(obxInfer(model.get())), Ok());
  EXPECT_EQ(runtime.calls, (Names{"z", "a", "y", "b", "wait 42 -1"}));

  // An output that is neither listed nor bound is left out of the job.
  const ModelPtr partly = MakeModel(source);
  const char* listed[] = {"y"};
  const NameList names{1, listed};
  Must(obxSetModelOutputNames(partly.get(), &names));
  for (const char* name : {"a", "z"}) Must(obxSetModelInput(partly.get(), name, tensor.get()));
  Must(obxSetModelOutput(partly.get(), "y", tensor.get()));
  runtime.calls.clear();
  EXPECT_EQ(Call(obxInfer(partly.get())), Ok());
  EXPECT_EQ(runtime.calls, (Names{"z", "a", "y", "wait 42 -1"}));
}

TEST_F(Runner, ThatRefusesTheJobFailsTheInference) {
  const BoundModel bound(MakeModel(source_), OBX_DTYPE_FLOAT32);
  // The 9 is a marker: it must still be there after the refused job, so a failed inference writes
  // nothing to the caller's tensor.
  Write<float>(bound.output, {9});
  runtime.submit_status = -7;
  EXPECT_EQ(bound.Infer(), Internal("QMODEL: The runner refused the job, status: -7"));
  // No "wait" entry follows, since a refused job must not be waited for.
  EXPECT_EQ(runtime.calls, (Names{"input", "output"}));
  EXPECT_EQ(Read<float>(bound.output)[0], 9);
}

TEST_F(Runner, ThatIsEmptyFailsTheCreation) {
  runtime.makes_runner = false;
  EXPECT_EQ(CreateModel(source_).outcome, BadParam("QMODEL: Failed to create model runner"));
}

TEST_F(Runner, WithAnOutputOfNoKnownDataTypeCanBeDescribedButNotRun) {
  // An 8-bit float has no OBX data type, so its description shows data type 0 while layout and
  // shape are still filled in.
  const auto float8 = qel::Tensor::create("odd", {1}, {qel::DataType::kFloat, 8});
  char byte = 0;
  // The buffer refers to byte and float8 without owning them. All three are declared before the
  // model and so are destroyed after it.
  mosk::CpuFlatTensorBuffer buffer(&byte, float8.get());
  runtime.extra_output = &buffer;
  const ModelPtr model = MakeModel(source_);
  EXPECT_EQ(Text(OutputInfo(model.get(), "odd")), "(unknown dtype 0, C, [1])");

  const TensorPtr tensor = MakeTensor({OBX_DTYPE_FLOAT32, OBX_LAYOUT_C, {1}});
  Must(obxSetModelInput(model.get(), "input", tensor.get()));
  Must(obxSetModelOutput(model.get(), "output", tensor.get()));
  // The binding itself is refused, so "odd" stays unbound and the inference below stops at it
  // although the other two tensors are set.
  EXPECT_EQ(obxSetModelOutput(model.get(), "odd", tensor.get()), OBX_ERROR_BAD_PARAMETER);
  EXPECT_EQ(Call(obxInfer(model.get())).message, "Output tensor is not set: odd");
}

}  // namespace
}  // namespace OBX::test

// Defines the runtime's factory for this test program, so that creating a model ends up here. It
// copies what it is given, as the tests read the record after the call has returned.
std::unique_ptr<mosk::RunnerExt> Tarvex::create_graph_runner(qel::Subgraph* root,
                                                             const qel::Attrs* attrs,
                                                             bool reserved) {
  using namespace OBX::test;
  EXPECT_FALSE(reserved);
  runtime.attrs = attrs != nullptr ? std::optional(*attrs) : std::nullopt;
  runtime.libraries = root->attribute<Texts>("runner");
  for (const qel::Subgraph* child : root->children()) {
    if (!child->has_attribute("kernel")) continue;
    runtime.kernels[child->name()] = child->attribute<std::string>("kernel");
  }
  // Comes after the recording, so a test can inspect the arguments even when no runner is made.
  if (!runtime.makes_runner) return nullptr;
  return std::make_unique<SpyRunner>(pelora::CreateSoftwareRunner(root, attrs));
}
