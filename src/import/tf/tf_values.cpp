/*
 * Translates values taken from TensorFlow graphs into the library's enums and vectors; the
 * functions share no state. An unknown data type, padding or data format throws, while a rank that
 * has no layout gives Undefined.
 */
#include "import/tf/tf_values.h"

#include <algorithm>
#include <iterator>

#include "diagnostics/checks.h"
#include "import/tensor_bytes.h"

namespace OBX::tf {

DataType TfDataType(tensorflow::DataType type) {
  if (type == tensorflow::DT_FLOAT) return OBX_DTYPE_FLOAT32;
  if (type == tensorflow::DT_INT32) return OBX_DTYPE_INT32;
  if (type == tensorflow::DT_HALF) return OBX_DTYPE_FLOAT16;
  throw Exception(OBX_ERROR_INTERNAL) << "Unsupported TF data type: " << static_cast<int>(type);
}

std::vector<int32_t> ReadTfIntList(const tensorflow::AttrValue& value) {
  return NarrowAll<int32_t>(value.list().i());
}

std::vector<uint32_t> ReadTfShape(const tensorflow::TensorShapeProto& shape) {
  std::vector<uint32_t> dims;
  for (const auto& dim : shape.dim()) {
    // The clamp must come before the narrowing, since TensorFlow writes an unknown size as -1: a
    // shape of [-1, 224] reads as {0, 224}.
    dims.push_back(NarrowCast<uint32_t>(std::max<int64_t>(dim.size(), 0)));
  }
  return dims;
}

Layout FindLayoutForRank(size_t rank) {
  constexpr Layout kByRank[] = {OBX_LAYOUT_SCALAR, OBX_LAYOUT_C, OBX_LAYOUT_HW,
                                OBX_LAYOUT_UNDEFINED, OBX_LAYOUT_NHWC};
  // Rank 2 gives HW and rank 4 gives NHWC. Rank 3 has an Undefined entry, and ranks from 5 up stop
  // at the bound check.
  return rank < std::size(kByRank) ? kByRank[rank] : OBX_LAYOUT_UNDEFINED;
}

PaddingType ParseTfPadding(const std::string& padding) {
  if (padding == "SAME") return OBX_PADDING_SAME_UPPER;
  if (padding == "VALID") return OBX_PADDING_VALID;
  if (padding == "EXPLICIT") return OBX_PADDING_EXPLICIT;
  throw Exception(OBX_ERROR_INTERNAL) << "Unknown padding: " << padding;
}

Layout ParseTfDataFormat(const std::string& format) {
  if (format == "NHWC") return OBX_LAYOUT_NHWC;
  if (format == "NCHW") return OBX_LAYOUT_NCHW;
  throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Unsupported data format: " << format;
}

}  // namespace OBX::tf
