// What protobuf's parsers say on their own while the library imports a model. The program replaces
// operator new, so that the host can speak in the middle of a parse.
#include <google/protobuf/stubs/logging.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "support/library_state.h"
#include "support/loading.h"
#include "support/temp_file.h"

namespace OBX::test {
namespace {

namespace protobuf = google::protobuf;

// Every protobuf message that reaches the process's handler.
std::vector<std::string>* heard = nullptr;

class ScopedListener {
 public:
  ScopedListener() {
    heard = &messages;
    previous_ = protobuf::SetLogHandler([](protobuf::LogLevel, const char*, int,
                                           const std::string& text) { heard->push_back(text); });
  }
  ScopedListener(const ScopedListener&) = delete;
  ScopedListener& operator=(const ScopedListener&) = delete;
  ~ScopedListener() {
    protobuf::SetLogHandler(previous_);
    heard = nullptr;
  }

  std::vector<std::string> messages;

 private:
  protobuf::LogHandler* previous_;
};

// While set, each allocation of this thread first has the host log a message of its own.
thread_local bool host_speaks = false;
thread_local int host_messages = 0;

struct Case {
  std::string bytes;
  GraphFormat format;
  const char* complaint;  // What the parser says of it while errors are logged.
};

const Case kCases[] = {
    // The producer's name, and a node's name and the key of its attribute, are not UTF-8.
    {"\x12\x02\xC3\x28", OBX_GRAPH_FORMAT_ONNX_BUFFER, "contains invalid UTF-8 data"},
    {"\x0A\x04\x0A\x02\xC3\x28", OBX_GRAPH_FORMAT_TF_BUFFER, "contains invalid UTF-8 data"},
    {"\x0A\x06\x2A\x04\x0A\x02\xC3\x28", OBX_GRAPH_FORMAT_TF_BUFFER, "contains invalid UTF-8 data"},
    // A node's input whose length runs past the node's end, into what the graph holds after it.
    {"\x3A\x09\x0A\x03\x0A\x05\xC3\x28\x28\x28\x28", OBX_GRAPH_FORMAT_ONNX_BUFFER,
     "contains invalid UTF-8 data"},
    // A node that runs past the end of its graph, where its input is.
    {"\x3A\x04\x0A\x04\x0A\x02\xC3\x28", OBX_GRAPH_FORMAT_ONNX_BUFFER,
     "contains invalid UTF-8 data"},
    {"graph { nonsense", OBX_GRAPH_FORMAT_ONNX_TEXT, "Error parsing text-format"},
    {"node { nonsense", OBX_GRAPH_FORMAT_TF_TEXT, "Error parsing text-format"},
};

TEST(ParserMessages, AreDroppedWhileErrorsAreNotLoggedAndHeardWhileTheyAre) {
  for (const Case& model : kCases) {
    SCOPED_TRACE(model.bytes);
    {
      const ScopedListener listener;
      EXPECT_EQ(LoadBuffer(model.bytes, model.format).outcome.status, OBX_ERROR_BAD_MODEL);
      EXPECT_THAT(listener.messages, testing::IsEmpty());
    }
    const ScopedListener listener;
    CaptureLog([&] { LoadBuffer(model.bytes, model.format); });
    EXPECT_THAT(listener.messages, testing::Contains(testing::HasSubstr(model.complaint)));
  }

  // A file is read as a buffer is.
  const TempFile file(OBX_PATH("bad.pb"), kCases[1].bytes);
  const ScopedListener listener;
  EXPECT_EQ(LoadFile(file.Path()).outcome.status, OBX_ERROR_BAD_MODEL);
  EXPECT_THAT(listener.messages, testing::IsEmpty());
}

TEST(ParserMessages, OfTheHostAreHeardInTheMiddleOfAnImport) {
  const std::string valid[] = {"graph { node { op_type: 'Relu' } }", "node { op: 'NoOp' }"};
  const GraphFormat formats[] = {OBX_GRAPH_FORMAT_ONNX_TEXT, OBX_GRAPH_FORMAT_TF_TEXT};
  for (const Case& model : kCases) {
    const ScopedListener listener;
    host_messages = 0;
    host_speaks = true;
    LoadBuffer(model.bytes, model.format);
    for (int i = 0; i < 2; ++i) LoadBuffer(valid[i], formats[i]);
    host_speaks = false;
    EXPECT_GT(host_messages, 0);
    EXPECT_EQ(listener.messages.size(), static_cast<size_t>(host_messages)) << model.bytes;
  }
}

}  // namespace
}  // namespace OBX::test

// Neither this nor delete is inlined, or the compiler warns that what came from `new` goes to free.
[[gnu::noinline]] void* operator new(size_t size) {
  using namespace OBX::test;
  if (host_speaks) {
    host_speaks = false;  // The message allocates too.
    GOOGLE_LOG(WARNING) << "the host's own";
    ++host_messages;
    host_speaks = true;
  }
  void* memory = std::malloc(size > 0 ? size : 1);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { operator delete(memory); }
void* operator new[](size_t size) { return operator new(size); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, size_t /*size*/) noexcept { operator delete(memory); }
