#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ombrix.h"
#include "pelora/mosk.h"

namespace OBX::VQU {

// Where a tensor's elements are: nowhere until it is bound, and then in storage of its own or in a
// runner's buffer. Tensors and models are released in any order, so each refers to the other
// weakly: a model to this object, and this object to the runner's buffer.
class TensorMemory {
 public:
  explicit TensorMemory(const TensorInfo& info);

  DataType GetDataType() const { return data_type_; }
  size_t GetElementCount() const { return element_count_; }
  size_t GetByteSize() const;

  // Null until the first binding. Fails if the buffer has gone with its model.
  void* GetData() const;

  // Both take the name of the input or output, and change nothing when they fail. Storage starts
  // as zeros, and keeps its bytes when it is asked for again.
  void AllocateStorage(std::string name);
  void BindRunnerBuffer(std::string name, const std::shared_ptr<mosk::TensorBuffer>& buffer);

 private:
  const DataType data_type_;
  std::vector<int32_t> shape_;
  size_t element_count_ = 1;

  std::string name_;
  bool bound_ = false;
  std::shared_ptr<mosk::TensorBuffer> own_buffer_;
  std::weak_ptr<mosk::TensorBuffer> buffer_;  // The own buffer if there is one.
};

}  // namespace OBX::VQU
