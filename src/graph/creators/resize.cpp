// The kinds that scale an image, to a size or by factors.
#include "graph/creators/creator.h"

namespace OBX {
namespace {

// Exactly one of `size` and `scales` must be given; both at once and neither are refused as bad
// parameters.
template <typename X>
GraphNode* CreateResizeOp(Graph* graph, const OpDesc* desc) {
  const ResizeOpDesc& resize = desc->as.resize;
  GraphNode* input = graph->GetNode(resize.input);
  GraphNode* size = resize.size != nullptr ? graph->GetNode(resize.size) : nullptr;
  GraphNode* scales = resize.scales != nullptr ? graph->GetNode(resize.scales) : nullptr;
  if (size != nullptr && scales != nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Only size OR scales are supported";
  }
  input->CheckLayout(ImageLayouts);
  input->CheckDataType(FloatDataTypes);
  if (size != nullptr) {
    size->CheckLayout({OBX_LAYOUT_C});
    size->CheckDataType({OBX_DTYPE_INT32});
  } else {
    // Reached only without a size, so a null `scales` here means that neither was given.
    CheckNotNull(scales, "size or scales", OBX_ERROR_BAD_PARAMETER);
    scales->CheckLayout({OBX_LAYOUT_C});
    scales->CheckDataType({OBX_DTYPE_INT32, OBX_DTYPE_FLOAT32});
  }
  // The absent input keeps its place as null: a resize by factors passes {input, null, scales}.
  return AddToGraph(graph, MakeParamsLike<X>(desc, input), {input, size, scales});
}

constexpr CreatorRow kRows[] = {
    {OBX_OP_RESIZE_NEAREST, CreateResizeOp<ResizeNearestParams>},
    {OBX_OP_RESIZE_BICUBIC, CreateResizeOp<ResizeBicubicParams>},
};

}  // namespace

CreatorRows ResizeCreators() { return kRows; }

}  // namespace OBX
