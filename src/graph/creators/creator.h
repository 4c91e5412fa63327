// What the creators share. A creator resolves its inputs, checks them, fills its kind's record and
// adds it. Callers see which refusal comes first, so the order of the steps matters.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "diagnostics/checks.h"
#include "diagnostics/printers.h"
#include "graph/add_to_graph.h"
#include "graph/graph.h"
#include "ombrix.h"
#include "ops/params.h"

namespace OBX {

using OpCreator = GraphNode* (*)(Graph* graph, const OpDesc* desc);

struct CreatorRow {
  OpType type;
  OpCreator create;
};

using CreatorRows = std::span<const CreatorRow>;

// Each family's file holds its rows.
CreatorRows AxesCreators();
CreatorRows BinaryCreators();
CreatorRows LayerCreators();
CreatorRows MovementCreators();
CreatorRows ReduceCreators();
CreatorRows ResizeCreators();
CreatorRows SourceCreators();
CreatorRows UnaryCreators();
CreatorRows WindowCreators();

// The creator of every registered type.
GraphNode* CreateCustomOperation(Graph* graph, const OpDesc* desc);

inline constexpr DataTypeSet DefaultDataTypes = {OBX_DTYPE_FLOAT32, OBX_DTYPE_FLOAT16,
                                                 OBX_DTYPE_INT32};
inline constexpr DataTypeSet FloatDataTypes = {OBX_DTYPE_FLOAT32, OBX_DTYPE_FLOAT16};

inline constexpr LayoutSet AllLayouts = {
    OBX_LAYOUT_NHWC, OBX_LAYOUT_NCHW, OBX_LAYOUT_HWIO, OBX_LAYOUT_OIHW, OBX_LAYOUT_CHW,
    OBX_LAYOUT_HWC,  OBX_LAYOUT_NC,   OBX_LAYOUT_HW,   OBX_LAYOUT_C,    OBX_LAYOUT_SCALAR};
inline constexpr LayoutSet DataLayouts = {OBX_LAYOUT_NHWC, OBX_LAYOUT_NCHW, OBX_LAYOUT_CHW,
                                          OBX_LAYOUT_HWC,  OBX_LAYOUT_NC,   OBX_LAYOUT_HW,
                                          OBX_LAYOUT_C};
inline constexpr LayoutSet ImageLayouts = {OBX_LAYOUT_NHWC, OBX_LAYOUT_NCHW};
inline constexpr LayoutSet ScalarOrListLayouts = {OBX_LAYOUT_SCALAR, OBX_LAYOUT_C};

// Resolves an input, then checks its layout, then its data type.
GraphNode* GetCheckedInput(const Graph* graph, OperationHandle handle,
                           LayoutSet layouts = AllLayouts,
                           DataTypeSet data_types = DefaultDataTypes);

// Resolves a counted list of inputs, each of which must have a port 0.
std::vector<GraphNode*> AddInputs(const Graph* graph, const OperationHandle* inputs,
                                  uint64_t num_inputs);

// The first `num_axes` entries of a description's array, normalised against `rank`.
std::vector<uint32_t> NormalizeAxes(std::span<const int32_t> axes, uint64_t num_axes, size_t rank);

// The layout of the operand with more dimensions, and b's if they have as many.
Layout GetWiderLayout(const GraphNode* a, const GraphNode* b);

// A copy of bytes that the caller vouches for.
std::vector<uint8_t> CopyBytes(const void* data, uint64_t size);

// A record whose one output has the data type and layout of `input`.
template <typename X>
X MakeParamsLike(const OpDesc* desc, const GraphNode* input) {
  return MakeParams<X>(desc->op_name, input->GetDataType(), input->GetLayout());
}

}  // namespace OBX
