// Within a test each description is wrong in several ways, and the next has the first of them put
// right, so that the order of the refusals is pinned with their texts.
#include <gtest/gtest.h>

#include "support/graph_builder.h"

namespace OBX::test {
namespace {

const std::string kAll = "NHWC or NCHW or HWIO or OIHW or CHW or HWC or NC or HW or C or Scalar";
const std::string kData = "NHWC or NCHW or CHW or HWC or NC or HW or C";
const std::string kFloats = "float32 or float16";
const std::string kDefault = kFloats + " or int32";
const Outcome kNullHandle = BadParam("Bad abstract operation handle");

Outcome BadLayout(const std::string& name, const std::string& layout, const std::string& set) {
  return BadParam("Bad " + name + " layout: " + layout + ", supported: " + set);
}

Outcome BadType(const std::string& name, const std::string& type, const std::string& set) {
  return BadParam("Bad " + name + " data type: " + type + ", supported: " + set);
}

Outcome Mismatch(const std::string& text) { return BadParam("Data type mismatch for " + text); }

class Refusals : public testing::Test, public GraphBuilder {
 protected:
  OperationHandle image = Input("image");
  OperationHandle int_image = Input("int_image", OBX_LAYOUT_NCHW, OBX_DTYPE_INT32);
  OperationHandle matrix = Input("matrix", OBX_LAYOUT_HW);
  OperationHandle scalar = Input("scalar", OBX_LAYOUT_SCALAR);
  OperationHandle weights = Input("weights", OBX_LAYOUT_OIHW);
  OperationHandle floats = Input("floats", OBX_LAYOUT_C);
  OperationHandle halves = Input("halves", OBX_LAYOUT_C, OBX_DTYPE_FLOAT16);
  OperationHandle ints = Input("ints", OBX_LAYOUT_C, OBX_DTYPE_INT32);
  OperationHandle bytes = Const("bytes", OBX_LAYOUT_C, OBX_DTYPE_UINT8);
  OperationHandle vague = Add(OBX_OP_SQUEEZE, "vague", {.axes = {image, 0, {}}});
};

TEST_F(Refusals, Dispatcher) {
  EXPECT_EQ(Refusal(OBX_OP_FUSED_CONV, {}), BadParam("Unsupported operation type: FusedConv"));
  EXPECT_EQ(Refusal(OBX_OP_JMODEL, {}), BadParam("Unsupported operation type: 3000"));
  EXPECT_EQ(Refusal(OBX_OP_ABS, {}, nullptr), BadParam("Bad op_name parameter: NULL"));
  EXPECT_EQ(Refusal(OBX_OP_ABS, {.unary = {floats}}, "ints"),
            Internal("Operation is already in graph: ints:Abs, prev: ints:Placeholder"));
}

TEST_F(Refusals, Binary) {
  EXPECT_EQ(Refusal(OBX_OP_ADD, {.binary = {vague, nullptr}}), kNullHandle);
  EXPECT_EQ(Refusal(OBX_OP_ADD, {.binary = {bytes, vague}}), BadLayout("vague", "Undefined", kAll));
  EXPECT_EQ(Refusal(OBX_OP_ADD, {.binary = {bytes, ints}}), BadType("bytes", "uint8", kDefault));
  EXPECT_EQ(Refusal(OBX_OP_ADD, {.binary = {ints, bytes}}),
            Mismatch("ints and bytes: int32 and uint8"));
}

TEST_F(Refusals, Unary) {
  EXPECT_EQ(Refusal(OBX_OP_FLATTEN, {.unary = {vague}}), BadLayout("vague", "Undefined", kAll));
  EXPECT_EQ(Refusal(OBX_OP_NOT, {.unary = {bytes}}), BadType("bytes", "uint8", kDefault));
  EXPECT_EQ(Refusal(OBX_OP_CLIP, {.clip = {ints, 0, 1}}), BadType("ints", "int32", kFloats));
  EXPECT_EQ(Refusal(OBX_OP_CAST, {.cast = {ints, {}}}),
            Internal("Unspecified operation output data type"));
  EXPECT_EQ(Refusal(OBX_OP_TOP_K, {.top_k = {bytes, 1, 1}}),
            Unsupported("Axis value 1 is out of the range: [-1, 1)"));
  EXPECT_EQ(Refusal(OBX_OP_TOP_K, {.top_k = {bytes, 0, 1}}), BadType("bytes", "uint8", kDefault));
  EXPECT_EQ(Refusal(OBX_OP_PORT, {.port = {ints, -1}}),
            BadParam("Bad port index: 4294967295, must less than: 1"));
}

TEST_F(Refusals, Convolutions) {
  const auto depthwise = [this](OperationHandle input, OperationHandle filter) {
    return Refusal(OBX_OP_CONV2D_DEPTHWISE,
                   {.conv = {input, filter, {}, {}, {}, {}, {}, -1, {}, {}}});
  };
  EXPECT_EQ(depthwise(ints, floats), BadLayout("ints", "C", "NHWC or NCHW"));
  EXPECT_EQ(depthwise(int_image, floats), BadLayout("floats", "C", "HWIO or OIHW"));
  EXPECT_EQ(depthwise(int_image, weights), BadType("int_image", "int32", kFloats));
  EXPECT_EQ(depthwise(image, Input("w16", OBX_LAYOUT_HWIO, OBX_DTYPE_FLOAT16)),
            Mismatch("image and w16: float32 and float16"));
  EXPECT_EQ(depthwise(image, weights), BadParam("Number of groups must be left 0 or set to 1."));
}

TEST_F(Refusals, Pools) {
  const auto pool = [this](OperationHandle input, HeightWidth kernel_size) {
    return Refusal(OBX_OP_MAX_POOL, {.pool = {input, {}, kernel_size, {}, {}, {}, {}, 0}});
  };
  EXPECT_EQ(pool(ints, {}), BadLayout("ints", "C", "NHWC or NCHW"));
  EXPECT_EQ(pool(int_image, {}), BadType("int_image", "int32", kFloats));
  EXPECT_EQ(pool(image, {}), BadParam("Kernel size must be specified."));
  EXPECT_EQ(pool(image, {0, 3}), BadParam("Strides must be specified."));
}

TEST_F(Refusals, Reductions) {
  EXPECT_EQ(Refusal(OBX_OP_REDUCE_L1, {.reduce = {scalar, 0, 13, {}}}),
            BadLayout("scalar", "Scalar", kData));
  EXPECT_EQ(Refusal(OBX_OP_REDUCE_L1, {.reduce = {ints, 0, 13, {}}}),
            BadType("ints", "int32", kFloats));
  EXPECT_EQ(Refusal(OBX_OP_REDUCE_ARGMIN, {.reduce = {image, 0, 13, {}}}),
            Unsupported("Unsupported multiple axes"));
  EXPECT_EQ(Refusal(OBX_OP_REDUCE_L1, {.reduce = {image, 0, 13, {}}}),
            BadParam("Bad num_axes parameter: 13, expected at most: 12"));
  EXPECT_EQ(Refusal(OBX_OP_REDUCE_L1, {.reduce = {image, 0, 12, {1, 4}}}),
            Unsupported("Axis value 4 is out of the range: [-4, 4)"));
  EXPECT_EQ(Refusal(OBX_OP_REDUCE_L1, {.reduce = {image, 0, 1, {1}}}),
            Internal("Unspecified operation output layout"));
}

TEST_F(Refusals, Resizes) {
  const auto resize = [this](ResizeOpDesc desc) {
    return Refusal(OBX_OP_RESIZE_NEAREST, {.resize = desc});
  };
  EXPECT_EQ(resize({ints, ints, ints}), BadParam("Only size OR scales are supported"));
  EXPECT_EQ(resize({ints, matrix, nullptr}), BadLayout("ints", "C", "NHWC or NCHW"));
  EXPECT_EQ(resize({image, matrix, nullptr}), BadLayout("matrix", "HW", "C"));
  EXPECT_EQ(resize({image, floats, nullptr}), BadType("floats", "float32", "int32"));
  EXPECT_EQ(resize({image, nullptr, halves}), BadType("halves", "float16", "int32 or float32"));
  EXPECT_EQ(resize({image, nullptr, nullptr}), NullParam("size or scales"));
}

TEST_F(Refusals, BatchNormAndBiasAdd) {
  const auto norm = [this](OperationHandle input, OperationHandle variance,
                           OperationHandle offset) {
    return Refusal(OBX_OP_BATCH_NORM, {.batch_norm = {input, floats, variance, floats, offset, 0}});
  };
  EXPECT_EQ(norm(int_image, halves, matrix), BadLayout("matrix", "HW", "C"));
  EXPECT_EQ(norm(int_image, halves, ints), BadType("int_image", "int32", kFloats));
  EXPECT_EQ(norm(scalar, halves, ints), Mismatch("scalar and halves: float32 and float16"));

  EXPECT_EQ(Refusal(OBX_OP_BIAS_ADD, {.bias_add = {weights, matrix}}),
            BadLayout("weights", "OIHW", kData));
  EXPECT_EQ(Refusal(OBX_OP_BIAS_ADD, {.bias_add = {ints, matrix}}), BadLayout("matrix", "HW", "C"));
  EXPECT_EQ(Refusal(OBX_OP_BIAS_ADD, {.bias_add = {ints, halves}}),
            BadType("ints", "int32", kFloats));
  EXPECT_EQ(Refusal(OBX_OP_BIAS_ADD, {.bias_add = {image, halves}}),
            Mismatch("image and halves: float32 and float16"));
}

TEST_F(Refusals, GemmAndQuantizeLinear) {
  const auto gemm = [this](OperationHandle a, OperationHandle b, OperationHandle c) {
    return Refusal(OBX_OP_GEMM, {.gemm = {a, b, c, 1, 1, 0, 0}});
  };
  EXPECT_EQ(gemm(ints, halves, vague), BadType("ints", "int32", kFloats));
  EXPECT_EQ(gemm(matrix, halves, vague), Mismatch("matrix and halves: float32 and float16"));
  EXPECT_EQ(gemm(matrix, floats, vague), BadLayout("vague", "Undefined", kAll));
  EXPECT_EQ(gemm(matrix, floats, ints), Mismatch("matrix and ints: float32 and int32"));

  const auto quantize = [this](QuantizeLinearOpDesc desc) {
    return Refusal(OBX_OP_QUANTIZE_LINEAR, {.quantize_linear = desc});
  };
  EXPECT_EQ(quantize({ints, halves, matrix}), BadLayout("matrix", "HW", "Scalar or C"));
  EXPECT_EQ(quantize({ints, halves, floats}), BadType("ints", "int32", kFloats));
  EXPECT_EQ(quantize({image, halves, floats}), BadType("floats", "float32", "uint8"));
  EXPECT_EQ(quantize({image, halves, bytes}), Mismatch("image and halves: float32 and float16"));
}

TEST_F(Refusals, PlaceholdersLeaveTheirNameFree) {
  const auto placeholder = [this](DataType data_type, Layout layout, const char* name) {
    return Refusal(OBX_OP_PLACEHOLDER, {.placeholder = {{data_type, layout, {}}}}, name);
  };
  EXPECT_EQ(placeholder({}, {}, "ints"), Internal("Unspecified operation output data type"));
  EXPECT_EQ(placeholder(OBX_DTYPE_UINT8, {}, "ints"),
            Internal("Unspecified operation output layout"));
  EXPECT_EQ(placeholder(OBX_DTYPE_UINT8, Layout{9}, "ints"),
            Internal("Operation is already in graph: ints:Placeholder, prev: ints:Placeholder"));
  EXPECT_EQ(placeholder(OBX_DTYPE_UINT8, Layout{9}, "p"), BadLayout("p", "Unknown(9)", kAll));
  EXPECT_EQ(placeholder(OBX_DTYPE_UINT8, OBX_LAYOUT_C, "p"), BadType("p", "uint8", kDefault));
  Input("p");
}

TEST_F(Refusals, ConstsAreMeasuredBeforeTheyAreRead) {
  const char data = 0;
  const auto constant = [this](ConstOpDesc desc) {
    return Refusal(OBX_OP_CONST, {.constant = desc});
  };
  EXPECT_EQ(constant({{DataType{140}, OBX_LAYOUT_NC, {2, 0}}, &data}),
            BadParam("Shape has unspecified dimensions: (unknown dtype 140, NC, [2, ?])"));
  EXPECT_EQ(constant({{DataType{140}, OBX_LAYOUT_C, {2}}, &data}),
            Internal("Unsupported tensor data type: unknown dtype 140"));
  EXPECT_EQ(constant({{DataType{140}, OBX_LAYOUT_C, {2}}, nullptr}),
            BadType("new", "unknown dtype 140",
                    kDefault + " or int16 or int8 or uint32 or uint16 or uint8"));
  EXPECT_EQ(constant({{OBX_DTYPE_INT8, OBX_LAYOUT_NCHW, {65536, 65536, 65536, 65536}}, &data}),
            BadParam("Tensor is too large: (int8, NCHW, [65536, 65536, 65536, 65536])"));
  EXPECT_EQ(constant({{OBX_DTYPE_INT32, OBX_LAYOUT_HW, {1U << 31, 1U << 31}}, &data}).status,
            OBX_ERROR_BAD_PARAMETER);
  EXPECT_EQ(constant({{OBX_DTYPE_INT16, OBX_LAYOUT_HW, {1U << 31, 1U << 31}}, &data}).status,
            OBX_ERROR_INTERNAL);
}

TEST_F(Refusals, FillAndAssign) {
  OperationHandle int_scalar = Input("int_scalar", OBX_LAYOUT_SCALAR, OBX_DTYPE_INT32);
  EXPECT_EQ(Refusal(OBX_OP_FILL, {.fill = {matrix, ints, {}}}), BadLayout("matrix", "HW", "C"));
  EXPECT_EQ(Refusal(OBX_OP_FILL, {.fill = {floats, ints, {}}}), BadLayout("ints", "C", "Scalar"));
  EXPECT_EQ(Refusal(OBX_OP_FILL, {.fill = {floats, int_scalar, {}}}),
            BadType("floats", "float32", "int32"));
  EXPECT_EQ(Refusal(OBX_OP_FILL, {.fill = {ints, int_scalar, {}}}),
            BadParam("Bad value.dtype parameter: int32"));
  EXPECT_EQ(Refusal(OBX_OP_FILL, {.fill = {ints, scalar, {}}}),
            Internal("Unspecified operation output layout"));

  EXPECT_EQ(Refusal(OBX_OP_ASSIGN, {.assign = {bytes, vague}}),
            BadType("bytes", "uint8", kDefault));
  EXPECT_EQ(Refusal(OBX_OP_ASSIGN, {.assign = {ints, vague}}),
            Mismatch("ints and vague: int32 and float32"));
}

TEST_F(Refusals, ConcatAndStack) {
  const auto concat = [this](std::vector<OperationHandle> inputs, OperationHandle axis) {
    return Refusal(OBX_OP_CONCAT, {.concat = {inputs.size(), inputs.data(), axis}});
  };
  EXPECT_EQ(concat({}, nullptr), BadParam("Bad num_inputs parameter: 0"));
  EXPECT_EQ(Refusal(OBX_OP_CONCAT, {.concat = {1, nullptr, nullptr}}), NullParam("inputs"));
  EXPECT_EQ(concat({matrix, nullptr}, nullptr), kNullHandle);
  EXPECT_EQ(concat({matrix, ints}, nullptr), BadLayout("matrix", "HW", "C or NHWC or NCHW"));
  EXPECT_EQ(concat({image, ints}, nullptr),
            BadParam("Layout mismatch for image and ints: NCHW and C"));
  EXPECT_EQ(concat({floats, ints, image}, nullptr), Mismatch("floats and ints: float32 and int32"));
  EXPECT_EQ(concat({floats}, matrix), BadLayout("matrix", "HW", "Scalar or C"));
  EXPECT_EQ(concat({floats}, scalar), BadType("scalar", "float32", "int32"));

  EXPECT_EQ(Refusal(OBX_OP_STACK, {.stack = {1, nullptr, -1}}),
            Unsupported("Bad stack_axis parameter: -1, expected: 0"));
  EXPECT_EQ(Refusal(OBX_OP_STACK, {.stack = {1, &scalar, 0}}), BadLayout("scalar", "Scalar", "C"));
  EXPECT_EQ(Refusal(OBX_OP_STACK, {.stack = {1, &floats, 0}}),
            BadType("floats", "float32", "int32"));
}

TEST_F(Refusals, PadReshapeAndSlice) {
  EXPECT_EQ(Refusal(OBX_OP_PAD, {.pad = {image, {}, 0, 99, {}, {}}}),
            BadParam("Bad num_dims parameter: 99, expected: 4"));

  EXPECT_EQ(Refusal(OBX_OP_RESHAPE, {.reshape = {scalar, matrix}}),
            BadLayout("scalar", "Scalar", kData));
  EXPECT_EQ(Refusal(OBX_OP_RESHAPE, {.reshape = {ints, matrix}}), BadLayout("matrix", "HW", "C"));
  EXPECT_EQ(Refusal(OBX_OP_RESHAPE, {.reshape = {ints, floats}}),
            BadType("ints", "int32", kFloats));
  EXPECT_EQ(Refusal(OBX_OP_RESHAPE, {.reshape = {image, floats}}),
            BadType("floats", "float32", "int32"));

  const auto slice = [this](SliceOpDesc desc) { return Refusal(OBX_OP_SLICE, {.slice = desc}); };
  EXPECT_EQ(slice({bytes, image, floats, ints, matrix}), BadLayout("matrix", "HW", "Scalar or C"));
  EXPECT_EQ(slice({bytes, image, floats, ints, ints}), BadType("bytes", "uint8", kDefault));
  EXPECT_EQ(slice({image, image, floats, ints, ints}), BadType("floats", "float32", "int32"));
  EXPECT_EQ(slice({image, image, ints, ints, ints}), BadLayout("image", "NCHW", "Scalar or C"));
}

TEST_F(Refusals, SqueezeAndUnsqueeze) {
  const auto squeeze = [this](AxesOpDesc desc) { return Refusal(OBX_OP_SQUEEZE, {.axes = desc}); };
  EXPECT_EQ(squeeze({weights, 15, {}}),
            BadParam("Bad num_axes parameter: 15, expected at most: 14"));
  EXPECT_EQ(squeeze({weights, 14, {}}), Internal("invalid unordered_map<K, T> key"));
  EXPECT_EQ(squeeze({image, 2, {2, 2}}), Unsupported("Layout is unsupported"));

  const auto unsqueeze = [this](AxesOpDesc desc) {
    return Refusal(OBX_OP_UNSQUEEZE, {.axes = desc});
  };
  EXPECT_EQ(unsqueeze({weights, 0, {}}), BadParam("Axes are required parameters "));
  EXPECT_EQ(unsqueeze({weights, UINT64_MAX, {}}).status, OBX_ERROR_BAD_PARAMETER);
  EXPECT_EQ(unsqueeze({weights, 2, {6, 6}}),
            Unsupported("Axis value 6 is out of the range: [-6, 6)"));
  EXPECT_EQ(unsqueeze({weights, 2, {5, -1}}),
            BadParam("Axes should not contain any duplicate entries "));
  EXPECT_EQ(unsqueeze({weights, 1, {0}}), Internal("invalid unordered_map<K, T> key"));
  EXPECT_EQ(unsqueeze({floats, 1, {-1}}), Unsupported("Layout is unsupported "));
}

TEST_F(Refusals, Transpose) {
  const auto transpose = [this](AxesOpDesc desc) {
    return Refusal(OBX_OP_TRANSPOSE, {.axes = desc});
  };
  EXPECT_EQ(transpose({image, 99, {}}), BadParam("Bad num_inputs parameter: 99, expected: 4"));
  EXPECT_EQ(transpose({image, 4, {0, 1, 3, 2}}),
            BadParam("Unsupported axes permutation: [0, 3, 2, 1]"));
  EXPECT_EQ(transpose({scalar, 0, {}}), BadParam("Unsupported axes permutation: []"));
  EXPECT_EQ(transpose({matrix, 2, {0, 1}}), Internal("Cannot convert HW layout to NC"));
  EXPECT_EQ(transpose({weights, 4, {2, 3, 1, 0}}), Internal("Cannot convert OIHW layout to NHWC"));
}

}  // namespace
}  // namespace OBX::test
