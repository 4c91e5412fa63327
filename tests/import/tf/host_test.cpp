// A host that has TensorFlow's classes of its own. On Linux it shares the library's libprotobuf,
// whose registry would refuse two schemas of one name; a Windows DLL holds a copy of its own.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph.pb.h"
#include "ombrix.h"
#include "support/host_loading.h"

namespace {

tensorflow::NodeDef& AddNode(tensorflow::GraphDef& graph_def, const char* name, const char* op) {
  tensorflow::NodeDef& node = *graph_def.add_node();
  node.set_name(name);
  node.set_op(op);
  return node;
}

TEST(TfHost, ImportsWhatTheHostsOwnClassesWrote) {
  tensorflow::GraphDef graph_def;
  auto& attributes = *AddNode(graph_def, "x", "Placeholder").mutable_attr();
  attributes["dtype"].set_type(tensorflow::DT_FLOAT);
  attributes["shape"].mutable_shape()->add_dim()->set_size(4);
  AddNode(graph_def, "y", "Neg").add_input(std::string("x"));
  ASSERT_EQ(graph_def.GetDescriptor()->full_name(), "tensorflow.GraphDef");

  std::string text;
  ASSERT_TRUE(google::protobuf::TextFormat::PrintToString(graph_def, &text));
  for (const GraphFormat format : {OBX_GRAPH_FORMAT_TF_BUFFER, OBX_GRAPH_FORMAT_TF_TEXT}) {
    const std::string bytes =
        format == OBX_GRAPH_FORMAT_TF_TEXT ? text : graph_def.SerializeAsString();
    EXPECT_EQ(OBX::test::LoadOutputNames(bytes, format), std::vector<std::string>{"y"});
  }
}

}  // namespace
