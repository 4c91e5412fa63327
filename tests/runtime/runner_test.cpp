/*
 * Runs small models in a runner and checks the bytes they produce, the submissions that are
 * refused, the scales that are reported and the errors of creating a runner. The tests of computed
 * values go through Infer, which fills the input, submits one job, waits for it and reads the
 * output back. The tests of buffers and scales hold a runner themselves, because they depend on
 * which buffer is passed and in which order. The last test changes the attributes of one loaded
 * graph step by step, so its statements have to stay in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/loading.h"

namespace qtest {
namespace {

using mosk::RunnerExt;
using testing::ElementsAre;

// Runs a model that has one input and one output of interest, the first of each, and returns the
// raw output bytes, whatever the element type.
std::vector<int8_t> Infer(const Model& model, const std::vector<int8_t>& input) {
  const auto runner = MakeRunner(model);
  Fill(runner->input_buffers()[0], input);
  mosk::TensorBuffer* output = runner->output_buffers()[0];
  // The output starts with sample values, so that a job that writes nothing or only a part does
  // not pass by finding zeros.
  Fill(output, SampleValues(output->data({}).size, 9));
  const auto submission = runner->submit(runner->input_buffers(), {output});
  EXPECT_EQ(submission.status, RunnerExt::kAccepted);
  runner->wait(submission.job, -1);
  return Contents<int8_t>(output);
}

TEST(SoftwareRunner, ConvolutionRoundsAndSaturates) {
  const PadConv net{.input_shape = {1, 1, 5, 1},
                    .output_scale = 2,
                    .pad = {.left = 1},
                    .conv = {.kernel_width = 2, .weights = {1, 3}, .bias = {2}}};
  const std::vector<int8_t> input{1, -2, 127, -128, 0};
  // The padded row is 0, 1, -2, 127, -128, 0. The first sum is 0*1 + 1*3 + 2 = 5, and 5 / 2 = 2.5
  // rounds away from zero to 3. The third is -2 + 381 + 2 = 381, and 190.5 saturates to 127. The
  // fourth is 127 - 384 + 2 = -255, and -127.5 gives -128.
  EXPECT_THAT(Infer(PadConvModel(net), input), ElementsAre(3, -2, 127, -128, -63));
}

TEST(SoftwareRunner, ConvolutionMatchesTheReference) {
  void (*const variations[])(PadConv&) = {
      [](PadConv&) {},
      [](PadConv& net) { net.conv.relu = true; },
      [](PadConv& net) {
        net.pad = {0, 3, 2, 1};
      },
      [](PadConv& net) { net.conv.stride_y = 2, net.conv.stride_x = 3; },
      [](PadConv& net) { net.conv.stride_x = UINT32_MAX; },
      [](PadConv& net) { net.conv.kernel_height = 1, net.conv.kernel_width = 9; },
      [](PadConv& net) { net.input_scale = 1e38f, net.output_scale = 1e-38f; },
  };
  for (size_t i = 0; i < std::size(variations); ++i) {
    // Each variation starts from a fresh sample, so changes do not add up, and the index in the
    // failure message tells which one broke.
    PadConv net = SamplePadConv({2, 6, 9, 7}, 5);
    variations[i](net);
    const std::vector<int8_t> input = SampleValues(ElementCount(net.input_shape));
    EXPECT_EQ(Infer(PadConvModel(net), input), ReferencePadConv(net, input)) << i;
  }
}

TEST(SoftwareRunner, PadsWideElementsWithZeros) {
  Model model = CopyModel(kInt16, {1, 1, 1, 1});
  model.tensors[1].shape = {1, 2, 2, 1};
  model.children[0] = {"subgraph_pad", {}, {{0, 1, Pad{.bottom = 1, .left = 1}}}};
  // The one element is the two bytes 5, 6. With a column on its left and a row below, it lands in
  // column 1 of row 0, so bytes 0 and 1 are padding, 2 and 3 are the element, and the second row
  // is all padding.
  EXPECT_THAT(Infer(model, {5, 6}), ElementsAre(0, 0, 5, 6, 0, 0, 0, 0));
}

TEST(SoftwareRunner, CopiesAnyTypeAndRank) {
  // The second value of a pair is the bytes per element. The shape below has six elements, so
  // kFloat32 takes 6 * 4 = 24 bytes.
  const std::pair<Type, size_t> cases[] = {{kFloat32, 4}, {kFloat8, 1}, {{9, 64}, 8}, {{0, 12}, 2}};
  for (const auto& [type, size] : cases) {
    const std::vector<int8_t> bytes = SampleValues(6 * size);
    EXPECT_EQ(Infer(CopyModel(type, {1, 2, 1, 1, 1, 3}), bytes), bytes);
  }
}

TEST(SoftwareRunner, TakesItsOwnBuffersInAnyOrderAndNoOthers) {
  Model model = CopyModel(kInt8, {1});
  AddCopy(model, {"second", {1}}, "second_copy");
  const auto runner = MakeRunner(model);
  const auto other = MakeRunner(model);
  const auto& in = runner->input_buffers();
  const auto& out = runner->output_buffers();
  Fill<int8_t>(in[1], {42});

  // Each refusal breaks one rule: an input is left out, a repeated input does not stand in for
  // another, a null is foreign even after a full set, and so are another runner's outputs and the
  // runner's own inputs in the place of outputs.
  EXPECT_EQ(runner->submit({in[1]}, out).status, RunnerExt::kMissingInput);
  EXPECT_EQ(runner->submit({in[0], in[0]}, out).status, RunnerExt::kMissingInput);
  EXPECT_EQ(runner->submit({in[0], in[1], nullptr}, out).status, RunnerExt::kForeignBuffer);
  EXPECT_EQ(runner->submit(in, other->output_buffers()).status, RunnerExt::kForeignBuffer);
  EXPECT_EQ(runner->submit(in, in).status, RunnerExt::kForeignBuffer);
  // Still zero although in[1] holds 42, so none of the refused submissions has run the second
  // copy.
  EXPECT_THAT(Contents<int8_t>(out[1]), ElementsAre(0));

  // Inputs are matched by buffer and not by position, and an output may be left out. The result is
  // read without a wait, so this needs the copy to be done when submit returns.
  EXPECT_EQ(runner->submit({in[1], in[0]}, {out[1]}).status, RunnerExt::kAccepted);
  EXPECT_THAT(Contents<int8_t>(out[1]), ElementsAre(42));
}

TEST(SoftwareRunner, ReportsScalesInTheOrderOfItsBuffers) {
  Model model = CopyModel(kInt8, {1}, 0.5f);
  AddCopy(model, {"second", {1}, kInt8, 3}, "second_copy");
  // Only the outputs are swapped, so the input scales keep their order while the output scales
  // turn round.
  std::swap(model.outputs[0], model.outputs[1]);
  const auto runner = MakeRunner(model);
  EXPECT_EQ(runner->output_buffers()[0]->get_tensor()->name(), "second_copy");
  EXPECT_THAT(Tarvex::get_input_scale_factors(runner.get()), ElementsAre(0.5f, 3));
  EXPECT_THAT(Tarvex::get_output_scale_factors(runner.get()), ElementsAre(3, 0.5f));

  model.outputs.clear();
  EXPECT_THAT(Tarvex::get_output_scale_factors(MakeRunner(model).get()), ElementsAre());
  EXPECT_THAT(Tarvex::get_input_scale_factors(MakeRunner({}).get()), ElementsAre());
}

// Returns the message of the exception that creation throws, or an empty string if it succeeds.
std::string CreationFailure(qel::Subgraph* root, const qel::Attrs* attrs = nullptr) {
  try {
    Tarvex::create_graph_runner(root, attrs, false);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(SoftwareRunner, NeedsTheRightAttributes) {
  const auto graph = Load(Serialize(PadConvModel(SamplePadConv({1, 2, 2, 1}, 1))));
  qel::Subgraph* root = graph->root_subgraph();
  EXPECT_EQ(CreationFailure(root->children()[0]), "A runner needs the root of a graph");
  EXPECT_EQ(CreationFailure(root), "Subgraph root needs the runner libtarvex.so");
  // Each attribute that is set gets creation one check further, which the next message shows. The
  // children are checked in their order, so giving all of them the pad kernel moves the complaint
  // from the pad to the convolution.
  root->set_attribute("runner", std::map<std::string, std::string>{{"run", "libtarvex.so"}});
  EXPECT_EQ(CreationFailure(root), "Subgraph subgraph_pad needs the kernel PadKernelRunner");
  for (qel::Subgraph* child : root->children()) child->set_attribute("kernel", "PadKernelRunner");
  EXPECT_EQ(CreationFailure(root), "Subgraph subgraph_conv needs the kernel HvuKernelRunner");

  const auto attrs = qel::Attrs::create();
  attrs->set_attribute("ctx_idx", 0);
  attrs->set_attribute("async_exec", false);
  attrs->set_attribute("qos_params", std::map<std::string, uint32_t>{{"fps", 30}});
  EXPECT_EQ(CreationFailure(Prepare(*graph), attrs.get()), "");
  // The type of the value counts here: the int 0 was accepted above, while a uint64_t fails in the
  // cast.
  attrs->set_attribute("ctx_idx", uint64_t{2});
  EXPECT_EQ(CreationFailure(root, attrs.get()), "Bad any_cast");
}

}  // namespace
}  // namespace qtest
