/*
 * Imports StridedSlice nodes whose begin, end and strides are constants and checks what becomes of
 * them. The importer merges those values with the masks into new constants named after the node,
 * such as n/starts, which the slice then reads. The original constants stay in the graph just when
 * another use needs them. A helper writes the constants and the node n; the input x has to be put
 * before them.
 */
#include <gmock/gmock.h>

#include "import/tf/graph_text.h"

namespace OBX::test::tf {
namespace {

using testing::ElementsAre;

// As an end it means no upper limit; as a start it means the far end, for a negative stride.
constexpr int32_t kMax = INT32_MAX;

// strides_name lets a test give its own constant the name that the importer wants for one of its
// results.
std::string Slice(const Int32s& begin, const Int32s& end, const Int32s& strides,
                  const std::string& masks = Masks(), const std::string& strides_name = "s") {
  return IntList("b", begin) + IntList("e", end) + IntList(strides_name, strides) +
         Node("n", "StridedSlice", {"x", "b", "e", strides_name}, masks);
}

Names NamesOf(const GraphPtr& graph) {
  Names names;
  for (const GraphNode& node : CheckGraphHandle(graph.get())->GetNodes()) {
    names.push_back(node.GetName());
  }
  return names;
}

TEST(TfStridedSlice, WorksTheMasksIntoTheBounds) {
  // Mask bits count entries, not dimensions. In the third case the ellipsis at entry 0 fills 4 - 2
  // = 2 dimensions with 0, kMax and 1, so bit 2 of the end mask opens entry 2, which is dimension
  // 3. A masked bound depends on the stride's sign: for -1 the start becomes kMax and the end
  // INT32_MIN. In the last case four real entries leave the ellipsis nothing to fill.
  const struct {
    std::string slice;
    Int32s starts, ends, steps;
  } cases[] = {
      {Slice({5, -3}, {6, -1}, {1, 2}, Masks(1, 2)), {0, -3}, {6, kMax}, {1, 2}},
      {Slice({5, 6}, {1, 2}, {-1, -2}, Masks(-1, 1)), {kMax, kMax}, {INT32_MIN, 2}, {-1, -2}},
      {Slice({9, 1, 2}, {9, 3, 4}, {-9, 5, 6}, Masks(0, 4, 1)),
       {0, 0, 1, 2},
       {kMax, kMax, 3, kMax},
       {1, 1, 5, 6}},
      {Slice({1, 9}, {2, 9}, {3, 9}, Masks(0, 0, 2)),
       {1, 0, 0, 0},
       {2, kMax, kMax, kMax},
       {3, 1, 1, 1}},
      {Slice({1, 2, 9, 3, 4}, {5, 6, 9, 7, 8}, {1, 1, 9, 1, 1}, Masks(0, 0, 4)),
       {1, 2, 3, 4},
       {5, 6, 7, 8},
       {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slice);
    const GraphPtr graph = Import(Input("x") + c.slice);
    EXPECT_THAT(ValuesOf<int32_t>(graph, "n/axes"), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(ValuesOf<int32_t>(graph, "n/starts"), c.starts);
    EXPECT_EQ(ValuesOf<int32_t>(graph, "n/ends"), c.ends);
    EXPECT_EQ(ValuesOf<int32_t>(graph, "n/strides"), c.steps);
  }
}

TEST(TfStridedSlice, ItsConstantsStayOnlyForOtherUsers) {
  const GraphPtr shared = Import(Input("x") + IntList("c", {1}) +
                                 Node("n", "StridedSlice", {"x", "c", "c", "c"}, Masks()));
  EXPECT_THAT(NamesOf(shared), ElementsAre("x", "n/axes", "n/starts", "n/ends", "n/strides", "n"));

  // b is needed by neg and e by top, both after the slice; s has no other user and goes.
  const GraphPtr used = Import(Input("x") + Slice({0}, {1}, {1}) + Node("neg", "Neg", {"b"}) +
                               Node("top", "TopKV2", {"x", "e"}));
  EXPECT_THAT(NamesOf(used), ElementsAre("x", "b", "e", "n/axes", "n/starts", "n/ends", "n/strides",
                                         "n", "neg", "top"));
}

TEST(TfStridedSlice, AFoldedConstantGivesUpItsNameUnlessItIsNeeded) {
  // The ellipsis covers the one entry, so the 7 is dropped and four strides of 1 are made. Reading
  // 1s shows that n/strides is the new constant.
  const std::string model = Input("x") + Slice({0}, {0}, {7}, Masks(0, 0, 1), "n/strides");
  const GraphPtr alone = Import(model);
  EXPECT_THAT(NamesOf(alone), ElementsAre("x", "n/axes", "n/starts", "n/ends", "n/strides", "n"));
  EXPECT_THAT(ValuesOf<int32_t>(alone, "n/strides"), ElementsAre(1, 1, 1, 1));

  const std::string constants = Input("x") + IntList("c", {0}) + IntList("n/strides", {-1});
  const auto slice_of = [](const std::string& input) {
    return Node("n", "StridedSlice", {input, "c", "c", "n/strides"}, Masks(0, 0, 1));
  };
  // In each of these n/strides has another use, be it through :0, ahead of the slice or as the
  // slice's own data. It keeps its name and value, and the new constant becomes n/strides_1.
  for (const std::string& rest :
       {slice_of("x") + Node("m", "Neg", {"n/strides"}),
        slice_of("x") + Node("m", "Neg", {"n/strides:0"}),
        Node("m", "Neg", {"n/strides"}) + slice_of("x"),
        Node("m", "TopKV2", {"x", "n/strides"}) + slice_of("x"), slice_of("n/strides")}) {
    SCOPED_TRACE(rest);
    const GraphPtr graph = Import(constants + rest);
    EXPECT_THAT(ValuesOf<int32_t>(graph, "n/strides"), ElementsAre(-1));
    EXPECT_THAT(Summary(graph.get(), "n"), testing::HasSubstr("n/ends, n/strides_1)"));
  }
}

TEST(TfStridedSlice, Refusals) {
  const Int32s five(5, 1);
  const Int32s forty(40, 1);
  // Leaves out the other two masks, so that a case can set them itself. A non-zero new_axis_mask
  // is refused before the absence of shrink_axis_mask matters.
  const std::string first_masks =
      Int("begin_mask", 0) + Int("end_mask", 0) + Int("ellipsis_mask", 0);
  ExpectRefusals(
      Input("x"),
      {
          {Node("n", "StridedSlice", {"x", "x", "x", "x"}), NotConst()},
          {Const("h", {}, "", "DT_HALF") + Node("n", "StridedSlice", {"x", "h", "h", "h"}),
           Internal("Input data is empty")},
          {Slice({0}, {1}, {1}, ""), Missing("begin_mask")},
          {Slice({0}, {1}, {1}, Masks(kWide)), TooWide()},
          {Slice({0}, {1}, {1}, first_masks + Int("new_axis_mask", 4)),
           Unsupported("Non-zero new_axis_mask is unsupported")},
          {Slice({0}, {1}, {1}, first_masks + Int("new_axis_mask", 0) + Int("shrink_axis_mask", 1)),
           Unsupported("Non-zero shrink_axis_mask is unsupported")},
          {Slice({0, 0}, {1}, {1, 1}),
           Internal("Begin, end and strides differ in length: 2, 1, 2")},
          {Slice({0}, {1}, {1, 1}), Internal("Begin, end and strides differ in length: 1, 1, 2")},
          {Slice(five, five, five), Internal("Too many slice entries for rank 4: 5")},
          {Slice(forty, forty, forty, Masks(0, 0, 1)),
           Internal("Too many slice entries for rank 4: 40")},
          {Slice({0, 0}, {1, 1}, {1, 1}, Masks(0, 0, 3)), Internal("More than one ellipsis")},
          {Input("n/axes") + Slice({0}, {1}, {1}),
           Internal("Operation is already in graph: n/axes:Const, prev: n/axes:Placeholder")},
      });
}

}  // namespace
}  // namespace OBX::test::tf
