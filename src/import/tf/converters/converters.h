// A converter turns the importer's current node into operations. Callers see which refusal comes
// first, so the order in which it reads inputs and attributes matters.
#pragma once

#include "import/tf/tf_importer.h"
#include "ombrix.h"

namespace OBX::tf {

using TfConverter = void(TfImporter& importer, OpType type);

// axes.cpp
TfConverter ConvertConstAxes, ConvertReduce, ConvertSqueeze, ConvertTopKV2;

// elementwise.cpp
TfConverter ConvertAlphaActivation, ConvertBiasAdd, ConvertBinary, ConvertFusedBatchNorm,
    ConvertRelu6, ConvertSelu, ConvertUnary;

// movement.cpp
TfConverter ConvertBlockSize, ConvertConcatV2, ConvertPack, ConvertPad, ConvertPadV2,
    ConvertReshape, ConvertResize;

// slice.cpp
TfConverter ConvertStridedSlice;

// source.cpp
TfConverter ConvertAssign, ConvertConst, ConvertFill, ConvertPlaceholder, ConvertVariableV2;

// window.cpp
TfConverter ConvertConv2D, ConvertConv2DBackpropInput, ConvertPool;

}  // namespace OBX::tf
