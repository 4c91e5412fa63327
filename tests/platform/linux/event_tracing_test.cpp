#include "platform/event_tracing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

namespace OBX::platform {
namespace {

struct Listener final : EnableListener {
  void OnEnableNotification(ControlCode code, uint8_t new_level) noexcept override {
    if (code == ControlCode::kEnable) level = new_level;
  }

  int level = -1;
};

// Registers, writes one event and unregisters. Returns the level that the provider was enabled at.
// The text is given with its NUL, as the tracing passes it.
int TraceOneEvent(std::span<const char> text = "Step: Begin") {
  Listener listener;
  ProviderHandle handle = 0;
  EventRegister({}, &listener, &handle);
  EventWriteTransfer(handle, {},
                     {{{EventData::Type::kProviderMetadata, "provider"},
                       {EventData::Type::kEventMetadata, "event"},
                       {EventData::Type::kField, text},
                       {EventData::Type::kField, "7"}}});
  EventUnregister(handle);
  return listener.level;
}

TEST(TraceFile, EnablesTheProviderAndGetsALineForEachEvent) {
  const std::string path = testing::TempDir() + "ombrix-trace-" + std::to_string(getpid());
  setenv("OBX_TRACE_FILE", path.c_str(), 1);
  EXPECT_EQ(TraceOneEvent(), 5);
  EXPECT_EQ(TraceOneEvent(), 5);

  std::ifstream file(path);
  EXPECT_THAT(
      std::string(std::istreambuf_iterator<char>(file), {}),
      testing::MatchesRegex("([0-9]+\t" + std::to_string(gettid()) + "\tStep: Begin\t7\n){2}"));

  // A text cannot end its field or its line early.
  std::filesystem::remove(path);
  TraceOneEvent("a\tb\nc\rd\\e");
  file = std::ifstream(path);
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}),
              testing::EndsWith("\ta\\tb\\nc\\rd\\\\e\t7\n"));
  std::filesystem::remove(path);
}

TEST(TraceFile, WithoutOneTheProviderStaysDisabled) {
  unsetenv("OBX_TRACE_FILE");
  EXPECT_EQ(TraceOneEvent(), -1);
  setenv("OBX_TRACE_FILE", "/dev/null/trace", 1);
  EXPECT_EQ(TraceOneEvent(), -1);
}

}  // namespace
}  // namespace OBX::platform
