#include <gmock/gmock.h>

#include <filesystem>

#include "backend/jmodel_params.h"
#include "diagnostics/unicode.h"
#include "support/jmodel_builder.h"
#include "support/library_state.h"
#include "support/models.h"
#include "support/temp_file.h"

namespace OBX::test {
namespace {

using testing::StartsWith;

// A device of the system's, which is not a file of bytes.
#ifdef _WIN32
constexpr const PathChar* kNullDevice = OBX_PATH("NUL");
#else
constexpr const PathChar* kNullDevice = OBX_PATH("/dev/zero");
#endif

TEST(Loading, ChoosesTheLoaderByTheExactExtension) {
  const jtest::Bytes container = jtest::Serialize({});
  const TempFile jmodel(OBX_PATH("m.qmodel.jmodel"), AsText(container));
  EXPECT_NE(ParamsOf<JModelParams>(LoadFile(jmodel.Path()).graph.get(), "").container, nullptr);

  for (const PathChar* name : {OBX_PATH("m.qmodel"), OBX_PATH("m.jmodel.dll")}) {
    const TempFile file(name, "not looked at");
    EXPECT_TRUE(ParamsOf<JModelParams>(LoadFile(file.Path()).graph.get(), "").path == file.Path());
  }
  for (const PathChar* name : {OBX_PATH("m.JMODEL"), OBX_PATH(".jmodel"), OBX_PATH("jmodel"),
                               OBX_PATH("m."), OBX_PATH("m.jmodel2")}) {
    const TempFile file(name, AsText(container));
    EXPECT_EQ(LoadFile(file.Path()).outcome,
              Unsupported(Text("Unsupported file type: ", file.Path())));
  }
}

// Names that no single-byte code page spells, one with a character outside the 16-bit range.
TEST(Loading, ReadsFilesWhoseNamesAreNotAscii) {
  const std::string onnx = R"(graph {
    input { name: "in" type { tensor_type { elem_type: 1 } } }
    node { op_type: "Relu" input: "in" output: "out" }
  })";
  const std::string graph_def = R"(node {
    name: "in" op: "Placeholder"
    attr { key: "dtype" value { type: DT_FLOAT } }
    attr { key: "shape" value { shape {} } }
  })";
  const TempFile files[] = {
      {OBX_PATH("m\u00E9\u6A21\U0001F600.jmodel"), AsText(jtest::Serialize({}))},
      {OBX_PATH("m\u00E9\u6A21\U0001F600.onnxtxt"), onnx},
      {OBX_PATH("m\u00E9\u6A21\U0001F600.pbtxt"), graph_def},
  };
  for (const TempFile& file : files) {
    EXPECT_EQ(LoadFile(file.Path()).outcome, Ok()) << Utf16ToUtf8(file.Path());
  }

  // A qmodel is read when a model is made from it.
  const TempFile qmodel(OBX_PATH("m\u00E9\u6A21\U0001F600.qmodel"),
                        AsText(qtest::Serialize(qtest::CopyModel(qtest::kInt8, {1}))));
  EXPECT_EQ(CreateModel(LoadFile(qmodel.Path()).graph.get()).outcome, Ok());
}

TEST(Loading, OnlyAFileOfBytesIsFound) {
  const TempFile file(OBX_PATH("m.jmodel"), "");
  const Outcome not_found{OBX_ERROR_FILE_NOT_FOUND, Text("Model file not found: ", file.Path())};
  std::filesystem::remove(platform::ToNativePath(file.Path()));
  EXPECT_EQ(LoadFile(file.Path()).outcome, not_found);
  std::filesystem::create_directory(platform::ToNativePath(file.Path()));
  EXPECT_EQ(LoadFile(file.Path()).outcome, not_found);

  // Nor is a device: reading one may never end.
  EXPECT_EQ(LoadFile(kNullDevice).outcome,
            (Outcome{OBX_ERROR_FILE_NOT_FOUND, Text("Model file not found: ", kNullDevice)}));
}

TEST(Loading, APathThatIsNotUtf16Fails) {
  const PathChar path[] = {0xD800, '.', 'd', 'l', 'l', 0};
  const Outcome outcome = LoadFile(path).outcome;
  EXPECT_EQ(outcome.status, OBX_ERROR_INTERNAL);
  EXPECT_THAT(outcome.message, StartsWith("Failed to convert UTF-16 to UTF-8, error: "));

  // The call line keeps what was composed before the path.
  EXPECT_THAT(CaptureLog([&] { LoadFile(path); }),
              StartsWith("DEBUG: obxLoadGraphFromFile(path=\n"
                         "ERROR: Failed to convert UTF-16 to UTF-8, error: "));
}

TEST(Loading, ChoosesTheLoaderByTheFormat) {
  EXPECT_EQ(LoadBuffer("", OBX_GRAPH_FORMAT_QMODEL_BUFFER).outcome, Ok());
  EXPECT_EQ(LoadBuffer("", OBX_GRAPH_FORMAT_JMODEL_BUFFER).outcome,
            Internal("### Invalid jmodel buffer \""));
  for (const int32_t code : {0, 401, -1}) {
    EXPECT_EQ(LoadBuffer("x", GraphFormat{code}).outcome,
              Internal(Text("Unsupported buffer type: ", code)));
  }
}

TEST(Loading, GivesOneNamelessOperationThatRefersToTheBuffer) {
  const std::string_view bytes = "any bytes";
  const GraphPtr graph = LoadBuffer(bytes, OBX_GRAPH_FORMAT_QMODEL_BUFFER).graph;
  EXPECT_EQ(InputNames(graph.get()), Names{});
  EXPECT_EQ(OutputNames(graph.get()), Names{""});
  ASSERT_EQ(Operations(graph.get()).size(), 1U);

  const AbstractOp& op = *CheckOperationHandle(Operations(graph.get())[0]);
  EXPECT_EQ(op.GetType(), OBX_OP_JMODEL);
  EXPECT_EQ(op.GetParams()->model_data, bytes.data());
  EXPECT_EQ(Try([&] { op.GetOutput(0); }), BadParam("Bad port index: 0, must less than: 0"));
}

TEST(Loading, ChecksItsArgumentsInOrderAndLeavesTheHandleOnFailure) {
  EXPECT_EQ(Call(obxLoadGraphFromFile(nullptr, nullptr, nullptr)),
            BadParam("Bad path parameter: NULL"));
  EXPECT_EQ(Call(obxLoadGraphFromFile(nullptr, OBX_PATH("m.dll"), nullptr)), NullParam("graph"));
  EXPECT_EQ(Call(obxLoadGraphFromBuffer(nullptr, 0, nullptr, {}, nullptr)), NullParam("buffer"));
  EXPECT_EQ(Call(obxLoadGraphFromBuffer(nullptr, 0, "", {}, nullptr)), NullParam("graph"));

  const GraphPtr other = LoadBuffer("", OBX_GRAPH_FORMAT_QMODEL_BUFFER).graph;
  GraphHandle graph = other.get();
  obxLoadGraphFromFile(nullptr, OBX_PATH("missing.dll"), &graph);
  obxLoadGraphFromBuffer(nullptr, 1, "x", OBX_GRAPH_FORMAT_JMODEL_BUFFER, &graph);
  EXPECT_EQ(graph, other.get());
}

TEST(Loading, LogsItsCalls) {
  EXPECT_THAT(CaptureLog([] { obxLoadGraphFromFile(nullptr, OBX_PATH("m.dll"), nullptr); }),
              StartsWith("DEBUG: obxLoadGraphFromFile(path=m.dll, graph=0000000000000000)"));
  EXPECT_THAT(CaptureLog([] {
                obxLoadGraphFromBuffer(nullptr, 7, nullptr, OBX_GRAPH_FORMAT_TF_TEXT, nullptr);
              }),
              StartsWith("DEBUG: obxLoadGraphFromBuffer(size=7, buffer=0000000000000000, "
                         "format=tf-text, graph=0000000000000000)"));
}

}  // namespace
}  // namespace OBX::test
