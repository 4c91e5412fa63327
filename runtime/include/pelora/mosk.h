// Tensor memory, and the runners that compute on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pelora/qel.h"

namespace mosk {

class TensorBuffer {
 public:
  struct Data {
    void* address;
    size_t size;  // In bytes.
  };

  virtual ~TensorBuffer() = default;

  virtual const qel::Tensor* get_tensor() const = 0;
  // The whole buffer. Throws std::invalid_argument unless `index` is empty.
  virtual Data data(const std::vector<int32_t>& index) const = 0;
};

// A buffer over the caller's memory. The memory and the tensor must outlive it.
class CpuFlatTensorBuffer final : public TensorBuffer {
 public:
  CpuFlatTensorBuffer(void* address, const qel::Tensor* tensor)
      : address_(address), tensor_(tensor) {}

  const qel::Tensor* get_tensor() const override { return tensor_; }
  Data data(const std::vector<int32_t>& index) const override;

 private:
  void* address_;
  const qel::Tensor* tensor_;
};

// Runs one graph, for one thread at a time.
class RunnerExt {
 public:
  static constexpr int32_t kAccepted = 0;
  static constexpr int32_t kMissingInput = 1;
  static constexpr int32_t kForeignBuffer = 2;

  struct Submission {
    uint32_t job;
    int32_t status;
  };

  virtual ~RunnerExt() = default;

  // The runner's own buffers, in the graph's order. They start as zeros, are aligned for every
  // data type, and stay where they are for the runner's life.
  virtual const std::vector<TensorBuffer*>& input_buffers() const = 0;
  virtual const std::vector<TensorBuffer*>& output_buffers() const = 0;

  // Takes all of the runner's input buffers and any of its output buffers, each list in any order.
  // A job that is refused changes nothing.
  virtual Submission submit(const std::vector<TensorBuffer*>& inputs,
                            const std::vector<TensorBuffer*>& outputs) = 0;
  // Blocks until an accepted job has ended. A timeout of -1 sets no limit.
  virtual void wait(uint32_t job, int32_t timeout_ms) = 0;
};

}  // namespace mosk
