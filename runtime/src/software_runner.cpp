/*
 * Executes a loaded program on the calling thread, in memory of its own. CreateSoftwareRunner
 * checks the root, its attributes and the options, then shares the program with a new
 * SoftwareRunner. That allocates each tensor once and wraps it in a buffer, and two Ports record
 * which buffers are inputs and outputs. submit checks a job against them and runs the layers in
 * order. Jobs reuse the same tensors and marks without a lock, so calls to submit on one runner
 * must not overlap.
 */
#include "software_runner.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "layers.h"
#include "subgraph.h"

namespace pelora {
namespace {

using Buffers = std::vector<mosk::TensorBuffer*>;

// The inputs or the outputs of a runner.
class Ports {
 public:
  // Keeps pointers into `all`, which must therefore not grow or move its elements afterwards.
  Ports(std::vector<mosk::CpuFlatTensorBuffer>& all, const std::vector<uint32_t>& indexes)
      : offered_(indexes.size()) {
    for (const uint32_t index : indexes) buffers_.push_back(&all[index]);
    // The sorted copy serves the binary search, while buffers_ keeps the program's order for
    // callers. std::less orders pointers even to unrelated objects, which a plain < does not
    // promise.
    sorted_ = buffers_;
    std::sort(sorted_.begin(), sorted_.end(), std::less<>());
  }

  const Buffers& buffers() const { return buffers_; }

  // Notes which buffers a job holds, without allocating. False if one of them is foreign.
  bool Offer(const Buffers& buffers) {
    // Marks from an earlier job, even a refused one, must not count towards this one.
    std::fill(offered_.begin(), offered_.end(), false);
    for (mosk::TensorBuffer* buffer : buffers) {
      // Only addresses are compared, so a foreign pointer is never dereferenced. A buffer that is
      // given twice is marked once.
      const auto found = std::lower_bound(sorted_.begin(), sorted_.end(), buffer, std::less<>());
      if (found == sorted_.end() || *found != buffer) return false;
      offered_[static_cast<size_t>(found - sorted_.begin())] = true;
    }
    return true;
  }

  // True if there are no ports at all, so a graph without inputs accepts a job without any.
  bool AllOffered() const {
    return std::find(offered_.begin(), offered_.end(), false) == offered_.end();
  }

 private:
  Buffers buffers_;
  Buffers sorted_;
  std::vector<bool> offered_;
};

class SoftwareRunner final : public mosk::RunnerExt {
 public:
  explicit SoftwareRunner(std::shared_ptr<const Program> program)
      : program_(std::move(program)),
        buffers_(AllocateBuffers()),
        inputs_(buffers_, program_->inputs),
        outputs_(buffers_, program_->outputs) {}

  const Buffers& input_buffers() const override { return inputs_.buffers(); }
  const Buffers& output_buffers() const override { return outputs_.buffers(); }

  Submission submit(const Buffers& inputs, const Buffers& outputs) override {
    // The checks precede the first layer, so a refused job changes no tensor. Outputs may be left
    // out of a job: they are computed all the same.
    if (!inputs_.Offer(inputs) || !outputs_.Offer(outputs)) return {0, kForeignBuffer};
    if (!inputs_.AllOffered()) return {0, kMissingInput};
    for (const Layer& layer : program_->layers) {
      RunLayer(layer.operation, OperandAt(layer.input), OperandAt(layer.output));
    }
    return {++last_job_, kAccepted};
  }

  // A job has ended by the time submit returns.
  void wait(uint32_t /*job*/, int32_t /*timeout_ms*/) override {}

 private:
  std::vector<mosk::CpuFlatTensorBuffer> AllocateBuffers() {
    std::vector<mosk::CpuFlatTensorBuffer> buffers;
    memory_.reserve(program_->tensors.size());
    for (const ScaledTensor& tensor : program_->tensors) {
      // Validated tensors have a byte size, so value() does not throw. The buffer points at both
      // the bytes and the tensor, which must outlive it.
      buffers.emplace_back(memory_.emplace_back(ByteSize(tensor).value()).data(), &tensor);
    }
    return buffers;
  }

  Operand OperandAt(size_t index) { return {program_->tensors[index], memory_[index]}; }

  // Members are initialised in the order of declaration: AllocateBuffers reads program_ and fills
  // memory_, so both must stand before buffers_, and the Ports after it.
  std::shared_ptr<const Program> program_;
  // Both have an entry for each of the program's tensors.
  std::vector<std::vector<int8_t>> memory_;
  std::vector<mosk::CpuFlatTensorBuffer> buffers_;
  Ports inputs_;
  Ports outputs_;
  uint32_t last_job_ = 0;
};

// A "runner" attribute of another type ends in std::bad_any_cast instead of the message below.
void CheckRunnerLibrary(const qel::Subgraph& root) {
  if (root.has_attribute("runner")) {
    const auto& libraries = root.attribute<std::map<std::string, std::string>>("runner");
    const auto found = libraries.find("run");
    if (found != libraries.end() && found->second == "libtarvex.so") return;
  }
  throw std::invalid_argument("Subgraph " + root.name() + " needs the runner libtarvex.so");
}

void CheckKernels(RootSubgraph& root) {
  const std::vector<qel::Subgraph*> children = root.children();
  // Goes by layer, so a child without layers needs no kernel, and one that mixes padding with
  // other operations can satisfy no single name.
  for (const Layer& layer : root.program()->layers) {
    const qel::Subgraph& child = *children[layer.child];
    const char* kernel =
        std::holds_alternative<Pad>(layer.operation) ? "PadKernelRunner" : "HvuKernelRunner";
    if (!child.has_attribute("kernel") || child.attribute<std::string>("kernel") != kernel) {
      throw std::invalid_argument("Subgraph " + child.name() + " needs the kernel " + kernel);
    }
  }
}

template <typename T>
void CheckOptionType(const qel::Attrs& attrs, std::string_view name) {
  // The value is dropped; the call is made for the exception it throws on a wrong type. The match
  // is exact, so an int64_t does not pass as int32_t.
  if (attrs.has_attribute(name)) attrs.attribute<T>(name);
}

// The options steer a device's scheduler. The calling thread has none, so only their types matter.
void CheckOptions(const qel::Attrs& attrs) {
  CheckOptionType<int32_t>(attrs, "ctx_idx");
  CheckOptionType<bool>(attrs, "async_exec");
  CheckOptionType<std::map<std::string, uint32_t>>(attrs, "qos_params");
}

}  // namespace

std::unique_ptr<mosk::RunnerExt> CreateSoftwareRunner(qel::Subgraph* root,
                                                      const qel::Attrs* attrs) {
  // Gives null for a null pointer and for a child as well as for a foreign Subgraph.
  auto* loaded = dynamic_cast<RootSubgraph*>(root);
  if (loaded == nullptr) throw std::invalid_argument("A runner needs the root of a graph");
  CheckRunnerLibrary(*loaded);
  CheckKernels(*loaded);
  if (attrs != nullptr) CheckOptions(*attrs);
  return std::make_unique<SoftwareRunner>(loaded->program());
}

}  // namespace pelora
