#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "qmodel_generated.h"
#include "runtime/loading.h"

namespace qtest {
namespace {

Model SoundModel() { return PadConvModel(SamplePadConv({1, 4, 4, 2}, 3)); }
Layer& ConvLayer(Model& model) { return model.children[1].layers[0]; }
Convolution& Conv(Model& model) { return std::get<Convolution>(ConvLayer(model).operation); }
Pad& Padding(Model& model) { return std::get<Pad>(model.children[0].layers[0].operation); }

TEST(QelGraph, ReadsChildrenAndAttributesFromUnalignedBytes) {
  Model model = SoundModel();
  model.children[1].attributes["device"] = 7;
  std::vector<uint8_t> bytes = Serialize(model);
  bytes.insert(bytes.begin(), 0);
  const auto graph = qel::Graph::deserialize_from_memory(&bytes[1], bytes.size() - 1);
  bytes.assign(bytes.size(), 0);

  ASSERT_TRUE(graph);
  const auto children = graph->root_subgraph()->children();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->name(), "subgraph_pad");
  EXPECT_EQ(children[0]->attribute<std::string>("device"), "CPU");
  EXPECT_FALSE(children[0]->has_attribute("kernel"));
  EXPECT_EQ(children[1]->attribute<int32_t>("device"), 7);
  EXPECT_THAT([&] { children[1]->attribute<std::string>("device"); },
              testing::ThrowsMessage<std::bad_any_cast>(testing::StrEq("Bad any_cast")));
}

TEST(QelGraph, ReadsAFileByItsUtf8Path) {
  const std::filesystem::path folder = testing::TempDir();
  const std::filesystem::path file = folder / u8"qel_\u00e9\u6a21\U0001F600.qmodel";
  const std::u8string utf8 = file.u8string();
  const std::string path(utf8.begin(), utf8.end());
  const std::vector<uint8_t> bytes = Serialize(SoundModel());
  std::ofstream(file, std::ios::binary) << std::string(bytes.begin(), bytes.end());
  EXPECT_TRUE(qel::Graph::deserialize(path));
  std::filesystem::remove(file);
  EXPECT_FALSE(qel::Graph::deserialize(path));
  EXPECT_FALSE(qel::Graph::deserialize("."));
}

TEST(QelGraph, MayLackARoot) {
  const auto graph = Load(Serialize({.has_root = false}));
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->root_subgraph(), nullptr);
}

TEST(QelGraph, RefusesWhatIsNoQmodel) {
  std::vector<uint8_t> bytes = Serialize(SoundModel());
  EXPECT_FALSE(qel::Graph::deserialize_from_string(""));
  EXPECT_FALSE(qel::Graph::deserialize_from_memory(nullptr, 64));
  EXPECT_FALSE(qel::Graph::deserialize_from_memory(bytes.data(), bytes.size() / 2));
  EXPECT_FALSE(qel::Graph::deserialize_from_memory(bytes.data(), INT32_MAX));
  bytes[4] = 'X';
  EXPECT_FALSE(Load(bytes));
}

TEST(QelGraph, RefusesInconsistentModels) {
  const std::pair<const char*, void (*)(Model&)> cases[] = {
      {"input index", [](Model& m) { m.inputs[0] = 3; }},
      {"output index", [](Model& m) { m.outputs[0] = 3; }},
      {"layer's input index", [](Model& m) { ConvLayer(m).input = 3; }},
      {"layer's output index", [](Model& m) { ConvLayer(m).output = 3; }},
      {"repeated input", [](Model& m) { m.inputs.push_back(0); }},
      {"repeated name",
       [](Model& m) {
         AddCopy(m, {"other", {1}}, "output");
       }},
      {"NUL in a name", [](Model& m) { m.tensors[0].name += '\0'; }},
      {"output that no layer writes", [](Model& m) { m.outputs[0] = 0; }},
      {"unused tensor",
       [](Model& m) {
         m.tensors.push_back({"spare", {1}});
       }},
      {"read before written", [](Model& m) { std::swap(m.children[0], m.children[1]); }},
      {"writes its own input",
       [](Model& m) {
         m.children[1].layers.push_back({2, 2});
       }},
      {"zero dimension",
       [](Model& m) {
         m = CopyModel(kInt8, {1, 0});
       }},
      {"negative dimensions",
       [](Model& m) {
         m = CopyModel(kInt8, {-1, -1});
       }},
      {"size wraps",
       [](Model& m) {
         m = CopyModel(kInt8, {1 << 30, 1 << 30, 16});
       }},
      {"too much memory", [](Model& m) { m = CopyModel(kInt8, {200 << 20}); }},
      {"too much work",
       [](Model& m) {
         m = PadConvModel(SamplePadConv({1, 999, 999, 64}, 64));
       }},
      {"too many dimensions", [](Model& m) { m = CopyModel(kInt8, std::vector<int32_t>(33, 1)); }},
      {"no bit width",
       [](Model& m) {
         m = CopyModel({0, 0}, {1});
       }},
      {"zero scale", [](Model& m) { m.tensors[2].scale = 0; }},
      {"infinite scale", [](Model& m) { m.tensors[0].scale = INFINITY; }},
      {"NaN weight scale", [](Model& m) { Conv(m).weight_scale = NAN; }},
      {"copy to another size", [](Model& m) { ConvLayer(m).operation = Copy{}; }},
      {"pad to another type", [](Model& m) { m.tensors[0].type = kInt32; }},
      {"pad of rank 3", [](Model& m) { m.tensors[0].shape.pop_back(); }},
      {"pad wraps",
       [](Model& m) {
         Padding(m) = {UINT32_MAX, 3, 1, 1};
       }},
      {"convolution to uint8", [](Model& m) { m.tensors[2].type = kUint8; }},
      {"other batch", [](Model& m) { m.tensors[2].shape[0] = 2; }},
      {"other width", [](Model& m) { m.tensors[2].shape[2] = 5; }},
      {"zero stride", [](Model& m) { Conv(m).stride_y = 0; }},
      {"weight missing", [](Model& m) { Conv(m).weights.pop_back(); }},
      {"bias missing", [](Model& m) { Conv(m).bias.pop_back(); }},
      {"sum may overflow", [](Model& m) { Conv(m).bias[2] = INT32_MAX - 1000; }},
  };
  for (const auto& [name, spoil] : cases) {
    Model model = SoundModel();
    spoil(model);
    EXPECT_FALSE(Load(Serialize(model))) << name;
  }
}

// `copies` references to one child, which has as many references to one attribute.
std::vector<uint8_t> SharingModel(size_t copies, size_t text_size) {
  flatbuffers::FlatBufferBuilder out;
  const auto text = qmodel::CreateTextDirect(out, std::string(text_size, 'x').c_str());
  const std::vector attributes(
      copies, qmodel::CreateAttributeDirect(out, "a", qmodel::Value::Text, text.Union()));
  const std::vector children(copies, qmodel::CreateChildDirect(out, "child", &attributes));
  const auto root = qmodel::CreateRootDirect(out, "root", nullptr, nullptr, nullptr, &children);
  qmodel::FinishModelBuffer(out, qmodel::CreateModel(out, root));
  return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
}

TEST(QelGraph, RefusesAFileThatMultipliesItsContent) {
  EXPECT_TRUE(Load(SharingModel(2, 100)));
  EXPECT_FALSE(Load(SharingModel(10, 100'000)));
  EXPECT_FALSE(Load(SharingModel(100, 0)));
}

// Most telling under the sanitizers.
TEST(QelGraph, ADamagedByteIsRefusedOrHarmless) {
  const std::vector<uint8_t> sound = Serialize(SoundModel());
  for (size_t bit = 0; bit < 8 * sound.size(); ++bit) {
    std::vector<uint8_t> bytes = sound;
    bytes[bit / 8] ^= static_cast<uint8_t>(1 << (bit % 8));
    const auto graph = Load(bytes);
    if (!graph || graph->root_subgraph() == nullptr) continue;
    try {
      const auto runner = Tarvex::create_graph_runner(Prepare(*graph), nullptr, false);
      EXPECT_EQ(runner->submit(runner->input_buffers(), runner->output_buffers()).status, 0);
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("needs the kernel"));
    }
  }
}

TEST(QelTensor, CreateRefusesWhatHasNoSize) {
  EXPECT_TRUE(qel::Tensor::create("scalar", {}, {4, 32}));
  EXPECT_FALSE(qel::Tensor::create("unspecified", {1}, {}));
  EXPECT_FALSE(qel::Tensor::create("negative", {-1}, {4, 32}));
  EXPECT_FALSE(qel::Tensor::create("huge", {INT32_MAX, INT32_MAX, 2}, {4, 32}));
}

}  // namespace
}  // namespace qtest
