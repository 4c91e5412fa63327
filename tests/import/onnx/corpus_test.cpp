// The models that the ONNX project wrote for its own tests. The outcome of each is recorded in the
// report that --gtest_output asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "import/onnx/schema.h"
#include "support/loading.h"

namespace OBX::test {
namespace {

namespace fs = std::filesystem;

using testing::AnyOf;
using testing::HasSubstr;
using testing::StartsWith;

Names RealInputs(const fs::path& path) {
  onnx::ModelProto model;
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(model.ParseFromIstream(&file));
  Names names;
  for (const onnx::ValueInfoProto& input : model.graph().input()) names.push_back(input.name());
  for (const onnx::TensorProto& tensor : model.graph().initializer()) {
    std::erase(names, tensor.name());
  }
  return names;
}

TEST(OnnxCorpus, EachModelLoadsWithItsRealInputsOrIsRefusedWithAReason) {
  int loaded_count = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ONNX_TEST_DATA)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".onnx") continue;
    const std::string name = path.lexically_relative(ONNX_TEST_DATA).generic_string();
    SCOPED_TRACE(name);
    const Names inputs = RealInputs(path);
    const Loaded loaded = LoadFile(path.string<PathChar>().c_str());
    RecordProperty(name, testing::PrintToString(loaded.outcome));
    if (loaded.outcome == Ok()) {
      ++loaded_count;
      EXPECT_EQ(InputNames(loaded.graph.get()), inputs);
      EXPECT_THAT(OutputNames(loaded.graph.get()), testing::Not(testing::IsEmpty()));
    } else {
      EXPECT_EQ(loaded.graph, nullptr);
      // Only a refused input goes without the name of a node.
      EXPECT_THAT(loaded.outcome.message,
                  AnyOf(StartsWith("Error parsing "), StartsWith("Unknown layout, shape: "),
                        HasSubstr(" data type: "), "Attribute not found: perm"));
    }
  }
  EXPECT_GT(loaded_count, 0) << "no model loaded from " << ONNX_TEST_DATA;
}

}  // namespace
}  // namespace OBX::test
