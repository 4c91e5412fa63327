#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ombrix.h"

namespace OBX {

// The base of every parameter record. A record holds all that an operation knows of itself, and
// does not change once the operation exists.
struct BasicParams {
  BasicParams() = default;
  BasicParams(const BasicParams&) = default;
  BasicParams(BasicParams&&) = default;
  BasicParams& operator=(const BasicParams&) = default;
  BasicParams& operator=(BasicParams&&) = default;
  virtual ~BasicParams() = default;

  // Hands `visit` each input field in order, as a `const Tensor*&`: an output port of another
  // operation, or null for an optional input that was not given. Records with inputs hide this.
  void ForEachInput(auto /*visit*/) {}

  std::string name;
  std::vector<DataType> output_data_types;  // One entry for each output port, in both lists.
  std::vector<Layout> output_layouts;

  // Set for the JModel operation only. The bytes are the caller's.
  bool is_model_op = false;
  const void* model_data = nullptr;
  size_t model_size = 0;
};

// The base of a kind's record: the members of its family, and its code.
template <OpType Code, typename Family = BasicParams>
struct KindParams : Family {
  static constexpr OpType kOpType = Code;
};

}  // namespace OBX
