// The converters, and what they share. Callers see which refusal comes first, and whether an
// initializer may be an input, so the order of a converter's steps matters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "diagnostics/checks.h"
#include "diagnostics/printers.h"
#include "import/onnx/onnx_importer.h"
#include "ombrix.h"

namespace OBX {

// Converts the importer's current node. `desc` comes with the type from the table, the node's name
// and a block of zeros.
using OnnxConverter = void(OnnxImporter& importer, OpDesc& desc);

// constant.cpp
OnnxConverter ConvertConstant;

// elementwise.cpp
OnnxConverter ConvertAlphaActivation, ConvertBinary, ConvertCast, ConvertClip, ConvertSelu,
    ConvertUnary;

// layer.cpp
OnnxConverter ConvertBatchNormalization, ConvertGemm, ConvertLRN, ConvertMatMul,
    ConvertQuantizeLinear;

// movement.cpp
OnnxConverter ConvertConcat, ConvertDepthToSpace, ConvertPad, ConvertSlice, ConvertSpaceToDepth;

// reduce.cpp
OnnxConverter ConvertArgReduce, ConvertReduce, ConvertTopK;

// resize.cpp
OnnxConverter ConvertResize, ConvertUpsample;

// shape.cpp
OnnxConverter ConvertReshape, ConvertSqueeze, ConvertTranspose, ConvertUnsqueeze;

// window.cpp
OnnxConverter ConvertConv, ConvertGlobalAveragePool, ConvertPool;

// The name of a further operation that the node needs.
inline std::string AuxiliaryName(const OpDesc& desc, const char* role) {
  return std::string(desc.op_name) + "/" + role;
}

inline bool IsConst(const GraphNode* node) { return node->op->GetType() == OBX_OP_CONST; }

// The block gets the true count even if it cannot hold the axes, and its creator then refuses it.
void SetAxes(auto& block, const std::vector<int32_t>& axes) {
  block.num_axes = axes.size();
  std::copy_n(axes.begin(), std::min(axes.size(), std::size(block.axes)), block.axes);
}

inline Exception UnexpectedInputCount(const onnx::NodeProto& node) {
  return Exception(OBX_ERROR_BAD_MODEL) << "Unexpected number of inputs: " << node.input_size();
}

}  // namespace OBX
