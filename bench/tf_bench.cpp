/*
 * Builds GraphDef chains of AddV2 or StridedSlice nodes, writes them to a temporary file and times
 * their import, against a bare parse or against a chain a tenth as long. WriteChain lays down one
 * constant and lets a link function add each further step, so both kinds share the same naming.
 */
#include <initializer_list>
#include <string>

#include "import/tf/schema.h"
#include "import_timing.h"
#include "support/temp_file.h"

namespace OBX::bench {
namespace {

tensorflow::NodeDef& AddNode(tensorflow::GraphDef& graph, const std::string& name, const char* op,
                             std::initializer_list<std::string> inputs = {}) {
  tensorflow::NodeDef& node = *graph.add_node();
  node.set_name(name);
  node.set_op(op);
  for (const std::string& input : inputs) node.add_input(input);
  return node;
}

// Adds an int32 constant of shape [1] that holds 1, and returns its name so that the call can
// stand in a list of inputs.
std::string AddConst(tensorflow::GraphDef& graph, const std::string& name) {
  auto& attributes = *AddNode(graph, name, "Const").mutable_attr();
  attributes["dtype"].set_type(tensorflow::DT_INT32);
  tensorflow::TensorProto& tensor = *attributes["value"].mutable_tensor();
  tensor.set_dtype(tensorflow::DT_INT32);
  tensor.mutable_tensor_shape()->add_dim()->set_size(1);
  tensor.add_int_val(1);
  return name;
}

void AddSum(tensorflow::GraphDef& graph, const std::string& name, const std::string& input) {
  // AddConst runs while the arguments are evaluated, so "node1/y" stands in the graph before
  // "node1".
  AddNode(graph, name, "AddV2", {input, AddConst(graph, name + "/y")});
}

void AddSlice(tensorflow::GraphDef& graph, const std::string& name, const std::string& input) {
  tensorflow::NodeDef& node =
      AddNode(graph, name, "StridedSlice",
              {input, AddConst(graph, name + "/begin"), AddConst(graph, name + "/end"),
               AddConst(graph, name + "/strides")});
  for (const std::string mask : {"begin", "end", "ellipsis", "new_axis", "shrink_axis"}) {
    (*node.mutable_attr())[mask + "_mask"].set_i(0);
  }
}

test::TempFile WriteChain(int count, decltype(AddSum) add_link) {
  tensorflow::GraphDef graph;
  AddConst(graph, "node0");
  for (int i = 1; i <= count; ++i) {
    // For a count of 2, node1 reads node0 and node2 reads node1; a count of 0 leaves the constant
    // alone.
    add_link(graph, "node" + std::to_string(i), "node" + std::to_string(i - 1));
  }
  return {OBX_PATH("chain.pb"), graph.SerializeAsString()};
}

void TfImportVsParse(benchmark::State& state) {
  ReportImportVsParse<tensorflow::GraphDef>(state, 5, WriteChain(100'000, AddSum));
}
BENCHMARK(TfImportVsParse)->Iterations(5);

void TfStridedSliceAtFiftyThousandVsFiveThousand(benchmark::State& state) {
  ReportGrowth(state, 50'000, [](int nodes) { return WriteChain(nodes, AddSlice); });
}
BENCHMARK(TfStridedSliceAtFiftyThousandVsFiveThousand)->Iterations(5);

}  // namespace
}  // namespace OBX::bench
