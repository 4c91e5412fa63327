#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "diagnostics/text_stream.h"
#include "ombrix.h"

namespace OBX {

// How many dimensions a layout has; all five for a code that names no layout.
size_t GetLayoutRank(Layout layout);

// The dimensions that count under the info's layout.
inline std::span<const uint32_t> GetDims(const TensorInfo& info) {
  return {info.shape, GetLayoutRank(info.layout)};
}

TextStream& PrintStatus(TextStream& out, Status status);
TextStream& PrintDataType(TextStream& out, DataType data_type);
TextStream& PrintLayout(TextStream& out, Layout layout);
TextStream& PrintAccessMode(TextStream& out, AccessMode mode);
TextStream& PrintGraphFormat(TextStream& out, GraphFormat format);
TextStream& PrintTensorInfo(TextStream& out, const TensorInfo& info);
TextStream& PrintBool(TextStream& out, int32_t value);

inline TextStream& operator<<(TextStream& out, Status value) { return PrintStatus(out, value); }
inline TextStream& operator<<(TextStream& out, DataType value) { return PrintDataType(out, value); }
inline TextStream& operator<<(TextStream& out, Layout value) { return PrintLayout(out, value); }

inline TextStream& operator<<(TextStream& out, AccessMode value) {
  return PrintAccessMode(out, value);
}

inline TextStream& operator<<(TextStream& out, GraphFormat value) {
  return PrintGraphFormat(out, value);
}

inline TextStream& operator<<(TextStream& out, const TensorInfo& value) {
  return PrintTensorInfo(out, value);
}

}  // namespace OBX
