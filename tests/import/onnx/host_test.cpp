// A host that has ONNX classes of its own. On Linux it shares the library's libprotobuf, whose
// registry would refuse two schemas of one name; a Windows DLL holds a copy of its own.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ombrix.h"
#include "onnx-ml.pb.h"
#include "support/host_loading.h"

namespace {

TEST(OnnxHost, ImportsWhatTheHostsOwnClassesWrote) {
  const std::string text = R"(graph {
    input { name: "x" type { tensor_type { elem_type: 1 } } }
    node { op_type: "Relu" input: "x" output: "y" }
  })";
  onnx::ModelProto model;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &model));
  ASSERT_EQ(model.GetDescriptor()->full_name(), "onnx.ModelProto");

  for (const GraphFormat format : {OBX_GRAPH_FORMAT_ONNX_BUFFER, OBX_GRAPH_FORMAT_ONNX_TEXT}) {
    const std::string bytes =
        format == OBX_GRAPH_FORMAT_ONNX_TEXT ? text : model.SerializeAsString();
    EXPECT_EQ(OBX::test::LoadOutputNames(bytes, format), std::vector<std::string>{"y"});
  }
}

}  // namespace
