#include "diagnostics/printers.h"

#include <string_view>

namespace OBX {
namespace {

struct NamedCode {
  int32_t code;
  std::string_view name;
};

constexpr NamedCode kStatuses[] = {
    {OBX_OK, "OBX_OK"},
    {OBX_ERROR_BAD_MODEL, "OBX_ERROR_BAD_MODEL"},
    {OBX_ERROR_BAD_PARAMETER, "OBX_ERROR_BAD_PARAMETER"},
    {OBX_ERROR_FILE_NOT_FOUND, "OBX_ERROR_FILE_NOT_FOUND"},
    {OBX_ERROR_INTERNAL, "OBX_ERROR_INTERNAL"},
    {OBX_ERROR_MODEL_NOT_READY, "OBX_ERROR_MODEL_NOT_READY"},
    {OBX_ERROR_NOT_IMPLEMENTED, "OBX_ERROR_NOT_IMPLEMENTED"},
    {OBX_ERROR_OUT_OF_MEMORY, "OBX_ERROR_OUT_OF_MEMORY"},
    {OBX_ERROR_UNSUPPORTED_DATA, "OBX_ERROR_UNSUPPORTED_DATA"},
};

constexpr NamedCode kDataTypes[] = {
    {OBX_DTYPE_FLOAT32, "float32"}, {OBX_DTYPE_FLOAT16, "float16"}, {OBX_DTYPE_UINT8, "uint8"},
    {OBX_DTYPE_INT8, "int8"},       {OBX_DTYPE_UINT32, "uint32"},   {OBX_DTYPE_INT32, "int32"},
    {OBX_DTYPE_UINT16, "uint16"},   {OBX_DTYPE_INT16, "int16"},
};

constexpr NamedCode kLayouts[] = {
    {OBX_LAYOUT_UNDEFINED, "Undefined"},
    {OBX_LAYOUT_SCALAR, "Scalar"},
    {OBX_LAYOUT_C, "C"},
    {OBX_LAYOUT_HW, "HW"},
    {OBX_LAYOUT_NC, "NC"},
    {OBX_LAYOUT_CHW, "CHW"},
    {OBX_LAYOUT_HWC, "HWC"},
    {OBX_LAYOUT_NCHW, "NCHW"},
    {OBX_LAYOUT_NHWC, "NHWC"},
    {OBX_LAYOUT_OIHW, "OIHW"},
    {OBX_LAYOUT_HWIO, "HWIO"},
};

constexpr NamedCode kAccessModes[] = {
    {OBX_ACCESS_MODE_UNDEFINED, "Undefined"},    {OBX_ACCESS_MODE_READ_ONLY, "ReadOnly"},
    {OBX_ACCESS_MODE_READ_WRITE, "ReadWrite"},   {OBX_ACCESS_MODE_WRITE_ONLY, "WriteOnly"},
    {OBX_ACCESS_MODE_DEVICE_ONLY, "DeviceOnly"},
};

// The JModel and qmodel formats have no printed name.
constexpr NamedCode kGraphFormats[] = {
    {0, "Undefined"},
    {OBX_GRAPH_FORMAT_TF_BUFFER, "tf-buffer"},
    {OBX_GRAPH_FORMAT_TF_TEXT, "tf-text"},
    {OBX_GRAPH_FORMAT_ONNX_BUFFER, "onnx-buffer"},
    {OBX_GRAPH_FORMAT_ONNX_TEXT, "onnx-text"},
};

constexpr NamedCode kBools[] = {{OBX_FALSE, "OBX_FALSE"}, {OBX_TRUE, "OBX_TRUE"}};

// A code without a name is written as a number, between `before` and `after`.
TextStream& PrintCode(TextStream& out, std::span<const NamedCode> names, int32_t code,
                      const char* before = "Unknown(", const char* after = ")") {
  for (const NamedCode& row : names) {
    if (row.code == code) return out << row.name;
  }
  return out << before << code << after;
}

}  // namespace

size_t GetLayoutRank(Layout layout) {
  switch (layout) {
    case OBX_LAYOUT_UNDEFINED:
    case OBX_LAYOUT_SCALAR:
      return 0;
    case OBX_LAYOUT_C:
      return 1;
    case OBX_LAYOUT_HW:
    case OBX_LAYOUT_NC:
      return 2;
    case OBX_LAYOUT_CHW:
    case OBX_LAYOUT_HWC:
      return 3;
    case OBX_LAYOUT_NCHW:
    case OBX_LAYOUT_NHWC:
    case OBX_LAYOUT_OIHW:
    case OBX_LAYOUT_HWIO:
      return 4;
  }
  return OBX_MAX_DIMS;
}

TextStream& PrintStatus(TextStream& out, Status status) {
  return PrintCode(out, kStatuses, status, "unknown status(");
}

TextStream& PrintDataType(TextStream& out, DataType data_type) {
  return PrintCode(out, kDataTypes, data_type, "unknown dtype ", "");
}

TextStream& PrintLayout(TextStream& out, Layout layout) { return PrintCode(out, kLayouts, layout); }

TextStream& PrintAccessMode(TextStream& out, AccessMode mode) {
  return PrintCode(out, kAccessModes, mode);
}

TextStream& PrintGraphFormat(TextStream& out, GraphFormat format) {
  return PrintCode(out, kGraphFormats, format);
}

TextStream& PrintBool(TextStream& out, int32_t value) {
  return PrintCode(out, kBools, value, "OBX_TRUE(");
}

TextStream& PrintTensorInfo(TextStream& out, const TensorInfo& info) {
  out << "(" << info.data_type << ", " << info.layout << ", [";
  const char* separator = "";
  for (const uint32_t dim : GetDims(info)) {
    out << separator << (dim == 0 ? "?" : std::to_string(dim));
    separator = ", ";
  }
  return out << "])";
}

}  // namespace OBX
