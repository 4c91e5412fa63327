// StridedSlice, which becomes a Slice with its masks worked into new constants.
#include <numeric>
#include <span>

#include "import/tf/const_data.h"
#include "import/tf/converters/converters.h"
#include "ops/layouts.h"

namespace OBX::tf {
namespace {

// Three parallel lists. Add keeps them equal in length, but lists that come straight from the
// node's inputs may differ until CheckEntries has run.
struct Ranges {
  void Add(int32_t start, int32_t end, int32_t step) {
    starts.push_back(start);
    ends.push_back(end);
    steps.push_back(step);
  }

  std::vector<int32_t> starts;
  std::vector<int32_t> ends;
  std::vector<int32_t> steps;
};

// Bit i speaks of entry i of the ranges.
struct Masks {
  int32_t begin;
  int32_t end;
  int32_t ellipsis;
};

// A mask has 32 bits, and shifting by 32 or more is undefined, so later entries count as unmasked.
// A mask of 5 sets entries 0 and 2.
bool IsSet(int32_t mask, size_t entry) { return entry < 32 && (mask >> entry & 1) != 0; }

Masks ReadMasks(const TfImporter& importer) {
  const Masks masks = {importer.GetInt32Attribute("begin_mask"),
                       importer.GetInt32Attribute("end_mask"),
                       importer.GetInt32Attribute("ellipsis_mask")};
  // These two masks add or remove axes, which the ranges alone cannot express.
  for (const char* name : {"new_axis_mask", "shrink_axis_mask"}) {
    if (importer.GetInt32Attribute(name) != 0) {
      throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Non-zero " << name << " is unsupported";
    }
  }
  return masks;
}

void CheckEntries(const Ranges& given, int32_t ellipsis_mask, size_t rank) {
  const size_t count = given.starts.size();
  if (given.ends.size() != count || given.steps.size() != count) {
    throw Exception(OBX_ERROR_INTERNAL) << "Begin, end and strides differ in length: " << count
                                        << ", " << given.ends.size() << ", " << given.steps.size();
  }
  size_t ellipses = 0;
  for (size_t i = 0; i < count; ++i) {
    if (IsSet(ellipsis_mask, i)) ++ellipses;
  }
  if (ellipses > 1) throw Exception(OBX_ERROR_INTERNAL) << "More than one ellipsis";
  // An ellipsis may cover no axis at all, so it is not counted. Rank 4 takes up to four plain
  // entries, or five with an ellipsis among them.
  if (count - ellipses > rank) {
    throw Exception(OBX_ERROR_INTERNAL)
        << "Too many slice entries for rank " << rank << ": " << count;
  }
}

Ranges ApplyMasks(const Ranges& given, const Masks& masks, size_t rank) {
  CheckEntries(given, masks.ellipsis, rank);
  const size_t count = given.starts.size();
  Ranges ranges;
  for (size_t i = 0; i < count; ++i) {
    if (IsSet(masks.ellipsis, i)) {
      // The other count - 1 entries take an axis each, and the ellipsis gets full ranges for the
      // rest. With rank 4 and two entries, covered runs from 1 to 3 and adds three ranges; with
      // five entries it adds none.
      for (size_t covered = count - 1; covered < rank; ++covered) ranges.Add(0, INT32_MAX, 1);
      continue;
    }
    // A masked bound is the far edge of the axis, seen in the direction of the step.
    const bool backwards = given.steps[i] < 0;
    const int32_t first = backwards ? INT32_MAX : 0;
    // An end is exclusive, so 0 would leave out the first element when going backwards. With step
    // -1 and both bounds masked, the range is INT32_MAX to INT32_MIN.
    const int32_t last = backwards ? INT32_MIN : INT32_MAX;
    ranges.Add(IsSet(masks.begin, i) ? first : given.starts[i],
               IsSet(masks.end, i) ? last : given.ends[i], given.steps[i]);
  }
  return ranges;
}

}  // namespace

void ConvertStridedSlice(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(4);
  const Ranges given = {GetConstData(inputs[1]), GetConstData(inputs[2]), GetConstData(inputs[3])};
  if (given.starts.empty() || given.ends.empty() || given.steps.empty()) {
    throw Exception(OBX_ERROR_INTERNAL) << "Input data is empty";
  }
  const Masks masks = ReadMasks(importer);
  std::vector<int32_t> axes(GetLayoutInfo(inputs[0]->GetLayout()).rank);
  std::iota(axes.begin(), axes.end(), 0);
  const Ranges ranges = ApplyMasks(given, masks, axes.size());

  // This comes before the new constants are added, because dropping the old ones can free the
  // names that the new ones want. The values are already held in vectors of their own.
  for (GraphNode* constant : std::span(inputs).subspan(1)) importer.AbsorbConstant(constant);

  // TensorFlow itself calls the last of the folded constants "<node>/strides".
  const auto add = [&](const char* role, const std::vector<int32_t>& values) {
    const std::string name = importer.AvoidFoldedName(importer.GetNode().name() + role);
    return importer.AddInt32Const(name, values)->GetHandle();
  };
  const SliceOpDesc slice = {inputs[0]->GetHandle(), add("/axes", axes),
                             add("/starts", ranges.starts), add("/ends", ranges.ends),
                             add("/strides", ranges.steps)};
  importer.AddOperation(type, {.slice = slice});
}

}  // namespace OBX::tf
