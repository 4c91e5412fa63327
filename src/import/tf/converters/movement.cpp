// The nodes that join, pad, rearrange or scale tensors.
#include "diagnostics/checks.h"
#include "diagnostics/printers.h"
#include "import/tf/const_data.h"
#include "import/tf/converters/converters.h"

namespace OBX::tf {
namespace {

size_t ToInputCount(int64_t n) {
  if (n < 0) throw BadParameter("N", n, OBX_ERROR_INTERNAL);
  return NarrowCast<size_t>(n);
}

// The paddings are a table with a row for each axis: the pad before it, and the pad after it.
PadOpDesc ReadPad(const TfImporter& importer, const GraphNode* input, const GraphNode* paddings) {
  const std::vector<int32_t> table = GetConstData(paddings);
  PadOpDesc pad{};
  pad.input = input->GetHandle();
  pad.num_dims = GetLayoutRank(input->GetLayout());
  // The loop below indexes the table unchecked, so its size has to be settled here. For rank 4 and
  // a table of {0, 0, 1, 2, 3, 4, 0, 0}, pads_begin becomes {0, 1, 3, 0} and pads_end {0, 2, 4,
  // 0}.
  CheckEqual(table.size(), 2 * pad.num_dims, "num_dims", OBX_ERROR_BAD_PARAMETER);

  const tensorflow::AttrValue* mode = importer.FindAttribute("mode");
  if (mode != nullptr && mode->s() == "SYMMETRIC") {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "symmetric pad mode is not supported";
  }
  // With SYMMETRIC refused above, the op name is enough to tell the modes apart: a MirrorPad
  // reflects, and Pad and PadV2 fill with a constant.
  pad.mode = importer.GetNode().op() == "MirrorPad" ? OBX_PAD_MODE_REFLECT : OBX_PAD_MODE_CONSTANT;
  for (size_t axis = 0; axis < pad.num_dims; ++axis) {
    pad.pads_begin[axis] = table[2 * axis];
    pad.pads_end[axis] = table[2 * axis + 1];
  }
  return pad;
}

// The description holds the value as a float whatever the tensor's type. Half values are widened
// from their 16 raw bits, and an int32 beyond 2^24 can be rounded, as 16777217 becomes 16777216.
float ReadPadValue(const GraphNode* constant) {
  const DataType data_type = constant->GetDataType();
  if (data_type == OBX_DTYPE_INT32) return static_cast<float>(GetFirstValue<int32_t>(constant));
  if (data_type == OBX_DTYPE_FLOAT16) return HalfToFloat(GetFirstValue<uint16_t>(constant));
  return GetFirstValue<float>(constant);
}

}  // namespace

void ConvertConcatV2(TfImporter& importer, OpType type) {
  const size_t count = ToInputCount(importer.GetAttribute("N").i());
  // The axis is an input too, after the N tensors. With N = 3 four handles are resolved, the first
  // three are joined and the last is the axis.
  const auto inputs = importer.ResolveHandles(count + 1);
  importer.AddOperation(type, {.concat = {count, inputs.data(), inputs.back()}});
}

void ConvertPack(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(ToInputCount(importer.GetInt32Attribute("N")));
  const int32_t axis = importer.GetInt32Attribute("axis");
  importer.AddOperation(type, {.stack = {inputs.size(), inputs.data(), axis}});
}

void ConvertPad(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(2);
  importer.AddOperation(type, {.pad = ReadPad(importer, inputs[0], inputs[1])});
}

void ConvertPadV2(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(3);
  // ReadPad builds the whole description but supplies no pad value, so the value is written after
  // it.
  PadOpDesc pad = ReadPad(importer, inputs[0], inputs[1]);
  pad.value = ReadPadValue(inputs[2]);
  importer.AddOperation(type, {.pad = pad});
}

void ConvertBlockSize(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(1);
  const int32_t size = importer.GetInt32Attribute("block_size");
  if (type == OBX_OP_DEPTH_TO_SPACE) {
    importer.AddOperation(type, {.depth_to_space = {inputs[0], size, OBX_FALSE}});
  } else {
    importer.AddOperation(type, {.space_to_depth = {inputs[0], size}});
  }
}

void ConvertReshape(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(2);
  // The shape is passed on as a handle, so unlike the paddings its values are not read here.
  importer.AddOperation(type, {.reshape = {inputs[0], inputs[1]}});
}

void ConvertResize(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(2);
  if (importer.GetAttribute("align_corners").b()) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "align_corners is unsupported";
  }
  importer.AddOperation(type, {.resize = {inputs[0], inputs[1], nullptr}});
}

}  // namespace OBX::tf
