// The values of Const operations. Reading fails for any other kind of operation, and takes the
// bytes as they lie, whatever the constant's data type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "diagnostics/exception.h"
#include "graph/graph_node.h"
#include "import/tensor_bytes.h"
#include "ombrix.h"

namespace OBX::tf {

std::span<const std::byte> GetConstBytes(const GraphNode* constant);

inline std::vector<int32_t> GetConstData(const GraphNode* constant) {
  return UnpackTensorData<int32_t>(GetConstBytes(constant));
}

// Copies no more than that value: many nodes may ask it of one large constant.
template <typename T>
T GetFirstValue(const GraphNode* constant) {
  const std::span<const std::byte> bytes = GetConstBytes(constant);
  if (bytes.size() < sizeof(T)) {
    throw Exception(OBX_ERROR_INTERNAL) << "Constant " << constant->GetName() << " has no value";
  }
  return UnpackTensorData<T>(bytes.first(sizeof(T))).front();
}

// The values as float32, float16 or int32 elements. What does not fit is cut off, not rounded; an
// int32 saturates, and is 0 for NaN.
std::vector<std::byte> PackTensorData(std::span<const float> values, DataType data_type);

}  // namespace OBX::tf
