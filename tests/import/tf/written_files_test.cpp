// Models that TensorFlow itself wrote, which hold the schema to real bytes.
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "import/tf/graph_text.h"
#include "import/tf/schema.h"

namespace OBX::test::tf {
namespace {

// A refused file leaves summaries and output empty; they are not read then, as no graph comes
// back.
struct WrittenFile {
  const char* name;
  Outcome outcome;
  Names summaries = {};
  std::string output = "";
};

TEST(TfWrittenFiles, LoadAlikeFromTheFileItsBytesAndItsText) {
  // The refusals are expected results too: the file, its bytes and its text must all fail with the
  // same status and message.
  const WrittenFile files[] = {
      {"arithmetical",
       Ok(),
       {"Placeholder = Placeholder() -> float32 Scalar", "Const = Const() -> float32 HW",
        "Add = Add(Placeholder, Const) -> float32 HW", "Const_1 = Const() -> float32 HW",
        "Mul = Mul(Add, Const_1) -> float32 HW", "Neg = Neg(Mul) -> float32 HW"},
       "Neg"},
      {"diamond",
       Ok(),
       {"Placeholder = Placeholder() -> float32 Scalar",
        "Identity = Identity(Placeholder) -> float32 Scalar",
        "Sub = Sub(Placeholder, Identity) -> float32 Scalar"},
       "Sub"},
      // A shape of unknown rank reads as a scalar's, which two ExpandDims cannot make an image.
      {"conv2d", Unsupported("Error parsing ExpandDims_1:ExpandDims: Axis value 3 is out of the "
                             "range: [-2, 2)")},
      {"keras_tf1",
       NotImplemented("Error parsing main_input/MatMul:MatMul: Not implemented: MatMul")},
      {"plus3", Internal("Error parsing input:Placeholder: Attribute not found: _output_shapes")},
  };
  for (const WrittenFile& file : files) {
    SCOPED_TRACE(file.name);
    const std::filesystem::path path =
        std::filesystem::path(WRITTEN_GRAPHDEFS) / (std::string(file.name) + ".pb");
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    // Parsing here tries the schema apart from the importer, and printing makes the text for the
    // third source, so bytes that the schema cannot read fail before any load.
    tensorflow::GraphDef graph_def;
    ASSERT_TRUE(graph_def.ParseFromString(bytes.str()));
    std::string text;
    ASSERT_TRUE(google::protobuf::TextFormat::PrintToString(graph_def, &text));

    // The string made from path lasts until the whole list is built, so its c_str() is still valid
    // while LoadFile runs.
    for (const Loaded& loaded :
         {LoadFile(path.string<PathChar>().c_str()),
          LoadBuffer(bytes.str(), OBX_GRAPH_FORMAT_TF_BUFFER), LoadText(text)}) {
      EXPECT_EQ(loaded.outcome, file.outcome);
      // A refused load has no graph to look at. The outcome is compared first, so an unexpected
      // refusal is still reported.
      if (loaded.graph == nullptr) continue;
      EXPECT_EQ(Summaries(loaded.graph.get()), file.summaries);
      EXPECT_EQ(InputNames(loaded.graph.get()), Names{"Placeholder"});
      EXPECT_EQ(OutputNames(loaded.graph.get()), Names{file.output});
      // name is a const char*; the string_view makes == compare the text and not the addresses.
      if (file.name == std::string_view("arithmetical")) {
        EXPECT_THAT(ValuesOf<float>(loaded.graph, "Const"), testing::ElementsAre(1, 2, 1, 2, 1));
      }
    }
  }
}

}  // namespace
}  // namespace OBX::test::tf
