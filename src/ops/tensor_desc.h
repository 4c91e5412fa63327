#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ombrix.h"

namespace OBX {

// The dimensions are copied whatever the layout's rank; more than five are refused.
TensorInfo MakeTensorInfo(DataType data_type, Layout layout, std::span<const uint32_t> dims);

// Whether no dimension that counts is 0.
bool IsFullySpecified(const TensorInfo& info);

// In bytes. Fails for a code that names no data type.
size_t GetElementSize(DataType data_type);

// Both are 0 unless the shape is fully specified, and refuse a result beyond 64 bits.
uint64_t GetElementCount(const TensorInfo& info);
uint64_t GetByteSize(const TensorInfo& info);

// The memory form of a dense, row-major tensor of at most 4294967295 elements.
struct TensorDesc {
  TensorDesc() = default;
  TensorDesc(DataType data_type, Layout layout, std::span<const uint32_t> dims);

  // Recomputes the members below `info` from it.
  void ComputeStrides();

  TensorInfo info{};
  size_t rank = 0;
  std::vector<uint32_t> strides;  // In elements. Like the sizes, 0 for an unspecified shape.
  uint64_t element_count = 0;
  uint64_t byte_size = 0;
};

}  // namespace OBX
