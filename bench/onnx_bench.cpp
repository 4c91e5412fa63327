/*
 * Builds ONNX models in memory, writes them to temporary files and compares their import with a
 * bare protobuf parse, with a model a tenth of the size, or with the file's own size. Long chains
 * of Adds bring out the cost for a node, and a hundred Convs with large weights the cost for a
 * byte. The memory benchmark relies on Linux's /proc files.
 */
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "import/onnx/schema.h"
#include "import_timing.h"
#include "support/outcome.h"
#include "support/temp_file.h"

namespace OBX::bench {
namespace {

// A chain of nodes behind one image, each with an initializer of its own.
std::string MakeChain(const char* op_type, int count, std::initializer_list<int64_t> weight_dims) {
  onnx::ModelProto model;
  onnx::GraphProto& graph = *model.mutable_graph();
  onnx::ValueInfoProto& input = *graph.add_input();
  input.set_name("t0");
  onnx::TypeProto::Tensor& type = *input.mutable_type()->mutable_tensor_type();
  type.set_elem_type(onnx::TensorProto::FLOAT);
  for (const int dim : {1, 256, 4, 4}) type.mutable_shape()->add_dim()->set_dim_value(dim);

  for (int i = 0; i < count; ++i) {
    onnx::TensorProto& weights = *graph.add_initializer();
    weights.set_name(test::Text("w", i));
    weights.set_data_type(onnx::TensorProto::FLOAT);
    size_t size = sizeof(float);
    for (const int64_t dim : weight_dims) {
      weights.add_dims(dim);
      size *= static_cast<size_t>(dim);
    }
    weights.set_raw_data(std::string(size, '\1'));

    onnx::NodeProto& node = *graph.add_node();
    node.set_op_type(op_type);
    // Node 0 reads t0, the graph's input, and writes t1, which node 1 reads, and so on.
    node.add_input(test::Text("t", i));
    node.add_input(weights.name());
    node.add_output(test::Text("t", i + 1));
    if (node.op_type() == "Conv") {
      onnx::AttributeProto& strides = *node.add_attribute();
      strides.set_name("strides");
      strides.set_type(onnx::AttributeProto::INTS);
      strides.mutable_ints()->Resize(2, 1);
    }
  }
  return model.SerializeAsString();
}

test::TempFile MakeAdds(int count) { return {OBX_PATH("adds.onnx"), MakeChain("Add", count, {4})}; }

test::TempFile MakeConvs() {
  // Each initializer holds 256 x 256 x 3 x 3 floats, or 2.25 MiB, so the file comes to about 225
  // MiB.
  return {OBX_PATH("convs.onnx"), MakeChain("Conv", 100, {256, 256, 3, 3})};
}

double ReadMemoryFigure(const std::string& key) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    // A line such as "VmRSS: 2048 kB" gives the key, then the number 2048, returned as 2,097,152
    // bytes.
    if (word == key && status >> kibibytes) return kibibytes * 1024;
  }
  throw std::runtime_error("the kernel does not report " + key);
}

// How far the import raises the resident memory at its peak.
double PeakBytesToImport(const test::TempFile& file) {
  // Free heap goes back to the kernel first, so that the import cannot reuse pages already counted
  // in the starting figure.
  malloc_trim(0);
  // Writing 5 sets the peak back to the present resident size; the flush makes a refused write
  // show in the stream's state.
  if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) {
    throw std::runtime_error("the peak of the resident memory cannot be reset");
  }
  const double before = ReadMemoryFigure("VmRSS:");
  // The graph is released before the next figure is read, but VmHWM keeps the highest value.
  SecondsToImport(file);
  return ReadMemoryFigure("VmHWM:") - before;
}

void OnnxManyNodesVsParse(benchmark::State& state) {
  ReportImportVsParse<onnx::ModelProto>(state, 5, MakeAdds(100'000));
}
BENCHMARK(OnnxManyNodesVsParse)->Iterations(10);

void OnnxNodeAtAHundredThousandVsTenThousand(benchmark::State& state) {
  ReportGrowth(state, 100'000, MakeAdds);
}
BENCHMARK(OnnxNodeAtAHundredThousandVsTenThousand)->Iterations(10);

void OnnxLargeWeightsVsParse(benchmark::State& state) {
  const test::TempFile file = MakeConvs();
  ReportImportVsParse<onnx::ModelProto>(state, 2.2, file);
}
BENCHMARK(OnnxLargeWeightsVsParse)->Iterations(5);

void OnnxPeakMemoryVsFileSize(benchmark::State& state) {
  const test::TempFile file = MakeConvs();
  const auto size = std::filesystem::file_size(platform::ToNativePath(file.Path()));
  ReportRatio(
      state, 1.3, [&] { return PeakBytesToImport(file); },
      [&] { return static_cast<double>(size); });
}
BENCHMARK(OnnxPeakMemoryVsFileSize)->Iterations(1);

}  // namespace
}  // namespace OBX::bench
