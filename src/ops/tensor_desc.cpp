/*
 * Builds tensor descriptions and derives their element counts, byte sizes and strides. A 0 among
 * the dimensions that count marks the shape as unspecified, and its sizes and strides then come
 * out as 0. ComputeStrides gets the count through MultiplyByDims, which refuses overflow, and then
 * holds it to 32 bits.
 */
#include "ops/tensor_desc.h"

#include <algorithm>

#include "diagnostics/exception.h"
#include "diagnostics/printers.h"

namespace OBX {
namespace {

[[noreturn]] void RefuseSize(const TensorInfo& info) {
  throw Exception(OBX_ERROR_BAD_PARAMETER) << "Tensor is too large: " << info;
}

// The zero test comes first because the loop divides by each dimension. The limit is compared
// before multiplying, since a wrapped product could look small and valid.
uint64_t MultiplyByDims(uint64_t product, const TensorInfo& info) {
  if (!IsFullySpecified(info)) return 0;
  for (const uint32_t dim : GetDims(info)) {
    if (product > UINT64_MAX / dim) RefuseSize(info);
    product *= dim;
  }
  return product;
}

}  // namespace

TensorInfo MakeTensorInfo(DataType data_type, Layout layout, std::span<const uint32_t> dims) {
  if (dims.size() > OBX_MAX_DIMS) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Too many dimensions: " << dims.size();
  }
  TensorInfo info{data_type, layout, {}};
  std::ranges::copy(dims, info.shape);
  return info;
}

bool IsFullySpecified(const TensorInfo& info) { return std::ranges::count(GetDims(info), 0U) == 0; }

size_t GetElementSize(DataType data_type) {
  switch (data_type) {
    case OBX_DTYPE_UINT8:
    case OBX_DTYPE_INT8:
      return 1;
    case OBX_DTYPE_FLOAT16:
    case OBX_DTYPE_UINT16:
    case OBX_DTYPE_INT16:
      return 2;
    case OBX_DTYPE_FLOAT32:
    case OBX_DTYPE_UINT32:
    case OBX_DTYPE_INT32:
      return 4;
  }
  throw Exception(OBX_ERROR_INTERNAL) << "Unsupported tensor data type: " << data_type;
}

uint64_t GetElementCount(const TensorInfo& info) { return MultiplyByDims(1, info); }

uint64_t GetByteSize(const TensorInfo& info) {
  return MultiplyByDims(GetElementSize(info.data_type), info);
}

TensorDesc::TensorDesc(DataType data_type, Layout layout, std::span<const uint32_t> dims)
    : info(MakeTensorInfo(data_type, layout, dims)) {
  ComputeStrides();
}

void TensorDesc::ComputeStrides() {
  // A shape too large to describe is refused before the data type is looked at.
  element_count = GetElementCount(info);
  if (element_count > UINT32_MAX) RefuseSize(info);
  byte_size = element_count * GetElementSize(info.data_type);

  rank = GetLayoutRank(info.layout);
  strides.resize(rank);
  // Dimensions 2, 3, 4 give strides 12, 4, 1, and the last product is the element count, whose
  // 32-bit limit keeps `stride` from wrapping. Starting from 0 leaves each stride 0.
  uint32_t stride = element_count == 0 ? 0 : 1;
  for (size_t axis = rank; axis-- > 0;) {
    strides[axis] = stride;
    stride *= info.shape[axis];
  }
}

}  // namespace OBX
