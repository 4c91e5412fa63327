// The nodes that work along axes. A constant whose values are copied stays in the graph,
// unconsumed.
#include <algorithm>
#include <iterator>

#include "diagnostics/printers.h"
#include "import/tf/const_data.h"
#include "import/tf/converters/converters.h"
#include "import/tf/tf_values.h"

namespace OBX::tf {
namespace {

// Block may be any description with input, num_axes and a fixed array of axes. Entries past
// num_axes stay zero, as do fields that the caller has yet to set.
template <typename Block>
Block MakeAxesBlock(const GraphNode* input, const std::vector<int32_t>& axes) {
  Block block{};
  // Must come before the copy, which would otherwise run past the end of the array.
  if (axes.size() > std::size(block.axes)) {
    throw Exception(OBX_ERROR_INTERNAL)
        << "Too many axes: " << axes.size() << ", expected at most: " << std::size(block.axes);
  }
  block.input = input->GetHandle();
  block.num_axes = axes.size();
  std::ranges::copy(axes, block.axes);
  return block;
}

}  // namespace

// The axes come from an attribute here, so the node has one input, where the other converters read
// a second.
void ConvertSqueeze(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(1);
  const std::vector<int32_t> axes = ReadTfIntList(importer.GetAttribute("squeeze_dims"));
  importer.AddOperation(type, {.axes = MakeAxesBlock<AxesOpDesc>(inputs[0], axes)});
}

void ConvertConstAxes(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(2);
  // The axes are fixed at import: the second input must be a Const, and only the first is linked
  // to the new operation.
  const std::vector<int32_t> axes = GetConstData(inputs[1]);
  importer.AddOperation(type, {.axes = MakeAxesBlock<AxesOpDesc>(inputs[0], axes)});
}

void ConvertReduce(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(2);
  auto reduce = MakeAxesBlock<ReduceOpDesc>(inputs[0], GetConstData(inputs[1]));
  const tensorflow::AttrValue* keep_dims = importer.FindAttribute("keep_dims");
  // A missing keep_dims counts as false.
  reduce.keep_dims = keep_dims != nullptr && keep_dims->b() ? OBX_TRUE : OBX_FALSE;
  importer.AddOperation(type, {.reduce = reduce});
}

void ConvertTopKV2(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(2);
  // The search runs along the last axis, so a layout of rank 4 gives axis 3.
  const int32_t last_axis = static_cast<int32_t>(GetLayoutRank(inputs[0]->GetLayout())) - 1;
  const auto k = GetFirstValue<int32_t>(inputs[1]);
  importer.AddOperation(type, {.top_k = {inputs[0]->GetHandle(), last_axis, k}});
}

}  // namespace OBX::tf
