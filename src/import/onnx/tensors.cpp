/*
 * Converts an ONNX tensor into a description and a span of element bytes, and reads the first
 * value of such a result. ConvertTensorProto chooses the layout, takes the elements from raw_data
 * or else from the typed field, and then holds the byte count against the shape. Elements of the
 * right width are not copied, so their span lasts only as long as the message keeps them. Narrowed
 * ones live in a vector that the result shares.
 */
#include "import/onnx/tensors.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "diagnostics/checks.h"
#include "diagnostics/printers.h"
#include "import/tensor_bytes.h"

namespace OBX {
namespace {

using onnx::TensorProto;

struct DataTypeRow {
  int32_t element_type;
  DataType data_type;
};

constexpr DataTypeRow kDataTypes[] = {
    {TensorProto::FLOAT, OBX_DTYPE_FLOAT32},   {TensorProto::UINT8, OBX_DTYPE_UINT8},
    {TensorProto::INT8, OBX_DTYPE_INT8},       {TensorProto::UINT16, OBX_DTYPE_UINT16},
    {TensorProto::INT16, OBX_DTYPE_INT16},     {TensorProto::INT32, OBX_DTYPE_INT32},
    {TensorProto::FLOAT16, OBX_DTYPE_FLOAT16}, {TensorProto::UINT32, OBX_DTYPE_UINT32},
};

Exception UnsupportedDataType(auto type) {
  return Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Unsupported data type: " << type;
}

Layout InitializerLayout(const TensorProto& tensor, const onnx::NodeProto& node) {
  switch (tensor.dims_size()) {
    case 0:
      return OBX_LAYOUT_SCALAR;
    case 1:
      // One dimension of 0 or 1 counts as a scalar: dims {1} gives SCALAR, dims {3} gives C.
      return tensor.dims(0) < 2 ? OBX_LAYOUT_SCALAR : OBX_LAYOUT_C;
    case 2:
      return OBX_LAYOUT_NC;
    case 3:
      return OBX_LAYOUT_CHW;
    case 4:
      // Four dimensions are read as filter weights only for the two convolutions. The same tensor
      // as an input of Add is NCHW.
      return node.op_type() == "Conv" || node.op_type() == "ConvTranspose" ? OBX_LAYOUT_OIHW
                                                                           : OBX_LAYOUT_NCHW;
    default:
      throw Exception(OBX_ERROR_UNSUPPORTED_DATA)
          << "Tensor has unsupported number of dims: " << tensor.dims_size();
  }
}

ConvertedTensor AsTheyAre(const auto& values) {
  return {{}, std::as_bytes(std::span(values.data(), static_cast<size_t>(values.size()))), {}};
}

template <typename To>
ConvertedTensor Narrowed(const auto& values) {
  // The span points into this vector, so the result must hold it too.
  auto narrowed = std::make_shared<std::vector<To>>(NarrowAll<To>(values));
  return {{}, std::as_bytes(std::span(*narrowed)), narrowed};
}

ConvertedTensor ReadRawData(const TensorProto& tensor) {
  ConvertedTensor raw = AsTheyAre(tensor.raw_data());
  if (tensor.data_type() != TensorProto::INT64) return raw;
  // Raw bytes may have any alignment, so they are copied into int64 values before narrowing. 16
  // bytes give two values and end as 8 bytes.
  return Narrowed<int32_t>(UnpackTensorData<int64_t>(raw.bytes));
}

ConvertedTensor ReadTypedData(const TensorProto& tensor) {
  switch (tensor.data_type()) {
    case TensorProto::FLOAT:
      return AsTheyAre(tensor.float_data());
    case TensorProto::UINT8:
      // ONNX stores these elements one to an int32, so three of them shrink from 12 bytes to 3.
      return Narrowed<uint8_t>(tensor.int32_data());
    case TensorProto::INT32:
      return AsTheyAre(tensor.int32_data());
    case TensorProto::INT64:
      return Narrowed<int32_t>(tensor.int64_data());
    case TensorProto::FLOAT16:
      // The integers hold the bit patterns of halves, which narrowing leaves as they are.
      return Narrowed<uint16_t>(tensor.int32_data());
    // INT8, UINT16, INT16 and UINT32 end up here, as they are taken from raw data only.
    default:
      throw UnsupportedDataType(tensor.data_type());
  }
}

}  // namespace

DataType OnnxDataType(int32_t element_type) {
  const DataTypeRow* row = std::ranges::find(kDataTypes, element_type, &DataTypeRow::element_type);
  if (row == std::end(kDataTypes)) {
    throw Exception(OBX_ERROR_INTERNAL) << "Unsupported ONNX data type: " << element_type;
  }
  return row->data_type;
}

ConvertedTensor ConvertTensorProto(const TensorProto& tensor, const onnx::NodeProto& node,
                                   bool allow_empty) {
  if (tensor.data_location() == TensorProto::EXTERNAL) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA)
        << "Tensor " << tensor.name() << " has unsupported external data";
  }
  const Layout layout = InitializerLayout(tensor, node);

  const bool is_raw = !tensor.raw_data().empty();
  ConvertedTensor converted = is_raw ? ReadRawData(tensor) : ReadTypedData(tensor);
  // Raw data too short for one INT64, say 5 bytes, yields no elements but does not count as empty.
  // It goes on to the byte check even where empty tensors are allowed.
  const bool empty = !is_raw && converted.bytes.empty();
  CheckTensorNotEmpty(allow_empty, empty, tensor.name());

  const bool is_int64 = tensor.data_type() == TensorProto::INT64;
  // OnnxDataType has no row for INT64, whose elements are int32 by now.
  converted.info = {is_int64 ? OBX_DTYPE_INT32 : OnnxDataType(tensor.data_type()), layout, {}};
  // InitializerLayout has refused more than four dimensions, which bounds what is written to the
  // shape.
  std::ranges::transform(tensor.dims(), converted.info.shape, NarrowCast<uint32_t, int64_t>);
  if (!empty) CheckEnoughBytes(tensor.name(), converted.info, converted.bytes.size());
  return converted;
}

void CheckTensorNotEmpty(bool allow_empty, bool empty, std::string_view name) {
  if (empty && !allow_empty) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Tensor " << name << " is empty";
  }
}

// Keeps at most four bytes: a single float16 leaves size_ at 2, a large tensor at 4.
TensorHead::TensorHead(std::string_view name, const ConvertedTensor& tensor)
    : name_(name),
      data_type_(tensor.info.data_type),
      size_(std::min(tensor.bytes.size(), bytes_.size())) {
  std::ranges::copy(tensor.bytes.first(size_), bytes_.begin());
}

template <typename T>
T TensorHead::First(DataType read_as) const {
  // Asks for one whole element, so that the zeroes after size_ are not taken for data. T must be
  // as wide as an element of read_as.
  CheckEnoughBytes(name_, {read_as, OBX_LAYOUT_SCALAR, {}}, size_);
  T value{};
  std::memcpy(&value, bytes_.data(), sizeof(T));
  return value;
}

bool TensorHead::IsFloat() const {
  return data_type_ == OBX_DTYPE_FLOAT32 || data_type_ == OBX_DTYPE_FLOAT16;
}

float TensorHead::HalfToFloatFirst() const {
  if (!IsFloat()) throw UnsupportedDataType(data_type_);
  return data_type_ == OBX_DTYPE_FLOAT32 ? First<float>(data_type_)
                                         : HalfToFloat(First<uint16_t>(data_type_));
}

int32_t TensorHead::FirstInt32() const { return First<int32_t>(OBX_DTYPE_INT32); }

}  // namespace OBX
