// Parsing, and all that happens before the first node is converted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/onnx/loaders.h"
#include "import/onnx/models.h"
#include "support/library_state.h"
#include "support/temp_file.h"

namespace OBX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// Malformed input has to come back as an outcome on each route, from file or buffer, binary or
// text. All loads run inside the capture, since protobuf by itself can report parse errors on the
// error stream.
TEST(OnnxLoading, RefusesWhatDoesNotParseAndStaysSilentWithLoggingOff) {
  const std::string bad_text = "graph { nonsense \x01";
  // The length says five bytes but only one follows, so the input ends inside the field.
  const std::string truncated = "\x3A\x05\x0A";
  // C3 opens a two-byte UTF-8 sequence, and 28 can't continue it.
  const std::string invalid_utf8 = "\x12\x02\xC3\x28";  // As the producer's name.
  const std::string written = CaptureErrorStream([&] {
    for (const std::string& bytes : {truncated, invalid_utf8}) {
      const TempFile file(OBX_PATH("bad.onnx"), bytes);
      EXPECT_EQ(LoadFile(file.Path()).outcome, BadModel(Text("Error reading file: ", file.Path())));
      EXPECT_EQ(LoadBuffer(bytes, OBX_GRAPH_FORMAT_ONNX_BUFFER).outcome,
                BadModel("Error parsing buffer data"));
    }
    // The temporary file object lives until the end of the full expression, so its path stays
    // valid while LoadFile runs.
    EXPECT_EQ(LoadFile(TempFile(OBX_PATH("bad.onnxtxt"), bad_text).Path()).outcome,
              BadModel("Error parsing file data"));
    EXPECT_EQ(LoadBuffer(bad_text, OBX_GRAPH_FORMAT_ONNX_TEXT).outcome,
              BadModel("Error reading text protobuf:\n" + bad_text));
  });
  EXPECT_EQ(written, "");
}

TEST(OnnxLoading, ReportsAFileThatCannotBeOpened) {
  for (const auto load : {LoadOnnxBinaryFile, LoadOnnxTextFile}) {
    EXPECT_EQ(Try([&] { load(OBX_PATH("absent.onnx")); }),
              (Outcome{OBX_ERROR_FILE_NOT_FOUND, "Unable to open file: absent.onnx"}));
  }
}

TEST(OnnxLoading, LimitsTheNestingOfText) {
  // The graph, an input and its type are three levels, and each sequence adds two.
  const auto nested = [](int sequences, const std::string& innermost) {
    // Three braces are opened here and two more per sequence, so 2 * sequences + 3 close them. The
    // innermost text has to balance its own.
    return "graph { input { type { " + Repeat("sequence_type { elem_type { ", sequences) +
           innermost + Repeat("}", 2 * sequences + 3);
  };
  // With 48 sequences the depth is 3 + 96, and the tensor type makes it 100. Complaining about
  // missing nodes shows that the text itself was parsed. The 49 sequences below reach 101 and are
  // refused.
  EXPECT_EQ(LoadBuffer(nested(48, "tensor_type {}"), OBX_GRAPH_FORMAT_ONNX_TEXT).outcome,
            BadModel("The graph has no nodes"));

  // The value of a reserved field is skipped, which takes other paths through the parser.
  for (const std::string& text :
       {nested(49, ""), nested(100'000, ""), "graph { domain " + Repeat("{ a ", 200'000),
        "graph { domain: " + Repeat("[", 200'000)}) {
    // The depths in the hundreds of thousands must end in an error and not in an exhausted stack.
    EXPECT_EQ(LoadFile(TempFile(OBX_PATH("deep.onnxtxt"), text).Path()).outcome,
              BadModel("Error parsing file data"));
  }
}

TEST(OnnxLoading, RefusesAHugeBufferWithoutReadingIt) {
  for (const GraphFormat format : {OBX_GRAPH_FORMAT_ONNX_BUFFER, OBX_GRAPH_FORMAT_ONNX_TEXT}) {
    // As signed 32-bit numbers these sizes would turn negative or, for the middle one, shrink to
    // 1, so the check has to be made on the full 64 bits.
    for (const uint64_t size : {uint64_t{1} << 31, (uint64_t{1} << 32) + 1, UINT64_MAX}) {
      GraphHandle graph = nullptr;
      // The null data pointer shows that the size alone leads to the refusal.
      EXPECT_EQ(Call(obxLoadGraphFromBuffer(nullptr, size, "", format, &graph)),
                BadModel(Text("Model buffer is too large: ", size, " bytes")));
    }
  }
}

TEST(OnnxLoading, LogsTheModelsMetadata) {
  // Model() writes an opset_import too. The field is repeated, so that entry is added after the
  // one for 'a', and the log lists both in this order.
  const std::string text =
      "ir_version: 7 producer_name: 'p' producer_version: '1.2' domain: 'd' model_version: 3 "
      "doc_string: 'about' opset_import { domain: 'a' version: 4 } " +
      Model(Image() + Node("Relu", {"x"}));
  EXPECT_THAT(CaptureLog([&] { LoadBuffer(text, OBX_GRAPH_FORMAT_ONNX_TEXT); }),
              HasSubstr("INFO: Model info: \n domain: d\n ir_version: 7\n producer_name: p\n"
                        " producer_version: 1.2\n version: 3\n description: about\n"
                        " opset domain: aopset version4\n opset domain: opset version13\n"));
}

TEST(OnnxInputs, BecomePlaceholdersUnlessTheyAreInitializers) {
  // "k" is declared as an input and again as an initializer, so it gets no placeholder. "m" is
  // spelled out because Input() writes only numeric dimensions.
  const GraphPtr graph =
      Import(Input("s", {}) + Input("c", {3}, kInt32) + Input("k", {2}) + Image() +
             "input { name: 'm' type { tensor_type { elem_type: 10 shape { "
             "dim { dim_param: 'n' } dim { dim_value: 4294967295 } } } } }" +
             FloatList("k", {1, 2}) + Node("Relu", {"x"}));
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre("s = Placeholder() -> float32 Scalar", "c = Placeholder() -> int32 C",
                          "x = Placeholder() -> float32 NCHW", "m = Placeholder() -> float16 HW",
                          "y = Relu(x) -> float32 NCHW"));
  // A dimension that has just a symbolic name becomes 0, and the largest 32-bit value is kept as
  // it is.
  EXPECT_THAT(ParamsOf<PlaceholderParams>(graph.get(), "m").dims, ElementsAre(0, UINT32_MAX));
}

TEST(OnnxInputs, AreNhwcIfAnyNodeTransposesToNchw) {
  // The layout of "x" depends on a node that comes after it, so the nodes are examined before the
  // placeholder is made. Both transposes then only relabel the layout and become Identity.
  const GraphPtr graph =
      Import(Image() + Node("Transpose", {"x"}, Ints("perm", "0, 3, 1, 2"), "t") +
             Node("Transpose", {"t"}, Ints("perm", "0, 2, 3, 1")));
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre("x = Placeholder() -> float32 NHWC", "t = Identity(x) -> float32 NCHW",
                          "y = Identity(t) -> float32 NHWC"));
}

TEST(OnnxInputs, AreRefusedWithoutNamingANode) {
  const std::string relu = Node("Relu", {"x"});
  // The int64 input of rank 3 is refused for its shape, so the layout is settled before the data
  // type. In the 65536 x 65536 case each dimension fits, but the product is 2^32 elements. The
  // last two cases fail while the layout of the input is being chosen, which is why no node is
  // named.
  const Refusal refusals[] = {
      {Image(), BadModel("The graph has no nodes")},
      {Input("x", {1, 3, 224}, kInt64) + relu,
       NotImplemented("Unknown layout, shape: (1, 3, 224)")},
      {Input("x", {1}, kInt64) + relu, Internal("Unsupported ONNX data type: 7")},
      {"input { type { sequence_type {} } }" + relu, Internal("Unsupported ONNX data type: 0")},
      {"input { type { tensor_type { shape { dim {} } } } }" + relu,
       BadParam("Error parsing input shape")},
      {Input("x", {-1}) + relu, DoesNotFit("-1")},
      {Input("x", {65536, 65536}) + relu,
       BadParam("Tensor is too large: (float32, HW, [65536, 65536])")},
      {Image() + Node("Transpose", {"x"}), NoAttribute("perm")},
      {Image() + Node("Transpose", {"x"}, Ints("perm", "-1")), DoesNotFit("-1")},
  };
  for (const Refusal& refusal : refusals) {
    // NodeOutcome() would not do here, as it expects the message to begin with a node's name.
    EXPECT_EQ(ImportModel(Model(refusal.graph)).outcome, refusal.outcome);
  }
  // Without a declared input the absent perm is not what gets reported. The failure comes from
  // converting the node, which is named.
  EXPECT_EQ(NodeOutcome(Node("Transpose", {"x"})), OperationNotFound("x"));
}

}  // namespace
}  // namespace OBX::test
