// The library loaded, used, unloaded and loaded again by a host, as a plug-in would be.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <string_view>
#include <thread>

#include "ombrix.h"
#include "support/shared_library.h"

namespace OBX::test {
namespace {

constexpr std::string_view kOnnx = R"(graph {
  input { name: "in" type { tensor_type { elem_type: 1 } } }
  node { op_type: "Relu" input: "in" output: "out" }
})";

// The exports that a round uses, looked up afresh after each load.
struct Exports {
  explicit Exports(const SharedLibrary& library)
      : load_buffer(library.Get<decltype(obxLoadGraphFromBuffer)>("obxLoadGraphFromBuffer")),
        load_file(library.Get<decltype(obxLoadGraphFromFile)>("obxLoadGraphFromFile")),
        input_names(library.Get<decltype(obxGetGraphInputNames)>("obxGetGraphInputNames")),
        release_graph(library.Get<decltype(obxReleaseGraph)>("obxReleaseGraph")),
        last_error(library.Get<decltype(obxGetLastError)>("obxGetLastError")) {}

  // Imports through protobuf, loads a container through FlatBuffers, and fails on this thread.
  void Use() const {
    GraphHandle graph = nullptr;
    ASSERT_EQ(load_buffer(nullptr, kOnnx.size(), kOnnx.data(), OBX_GRAPH_FORMAT_ONNX_TEXT, &graph),
              OBX_OK);
    NameList names{};
    EXPECT_EQ(input_names(graph, &names), OBX_OK);
    ASSERT_EQ(names.count, 1U);
    EXPECT_STREQ(names.items[0], "in");
    release_graph(graph);

    ASSERT_EQ(load_file(nullptr, OBX_PATH(EXAMPLE_MODEL), &graph), OBX_OK);
    release_graph(graph);

    EXPECT_EQ(load_buffer(nullptr, 0, "", GraphFormat{7}, &graph), OBX_ERROR_INTERNAL);
    EXPECT_STREQ(last_error(), "Unsupported buffer type: 7");
  }

  decltype(obxLoadGraphFromBuffer)* load_buffer;
  decltype(obxLoadGraphFromFile)* load_file;
  decltype(obxGetGraphInputNames)* input_names;
  decltype(obxReleaseGraph)* release_graph;
  decltype(obxGetLastError)* last_error;
};

TEST(Reload, TheLibraryWorksAfterEachUnloadAndThreadsOutliveIt) {
  for (int round = 0; round < 3; ++round) {
    std::promise<void> unloaded;
    std::thread outliving;
    {
      const SharedLibrary library(OMBRIX_LIBRARY);
      ASSERT_TRUE(library.IsLoaded()) << OMBRIX_LIBRARY;
      const Exports exports(library);
      ASSERT_NE(exports.last_error, nullptr);
      exports.Use();
      // Threads that come and go, each with state of its own, and one that ends only after the
      // library is gone.
      std::thread([&exports] { exports.Use(); }).join();
      std::promise<void> used;
      outliving = std::thread([&exports, &used, done = unloaded.get_future()] {
        exports.Use();
        used.set_value();
        done.wait();
      });
      used.get_future().wait();
    }
    unloaded.set_value();
    outliving.join();
  }
}

}  // namespace
}  // namespace OBX::test
