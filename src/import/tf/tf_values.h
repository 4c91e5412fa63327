// TensorFlow's attribute values in the library's terms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import/tf/schema.h"
#include "ombrix.h"

namespace OBX::tf {

DataType TfDataType(tensorflow::DataType type);

std::vector<int32_t> ReadTfIntList(const tensorflow::AttrValue& value);

// A negative dimension becomes 0, unspecified. A shape of unknown rank reads as a scalar's.
std::vector<uint32_t> ReadTfShape(const tensorflow::TensorShapeProto& shape);

// A GraphDef names no layouts, so a tensor's follows from its rank. Undefined where none does.
Layout FindLayoutForRank(size_t rank);

PaddingType ParseTfPadding(const std::string& padding);
Layout ParseTfDataFormat(const std::string& format);

}  // namespace OBX::tf
