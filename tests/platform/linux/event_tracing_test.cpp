#include "platform/event_tracing.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "platform/linux/write_all.h"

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

// Each runs in a child process whose SIGPIPE has its default disposition, which the signal ends.
template <typename Body>
void ExpectToSurviveSigpipe(const Body& body) {
  EXPECT_EXIT(
      {
        std::signal(SIGPIPE, SIG_DFL);
        body();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

bool IsSigpipePending() {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, SIGPIPE) == 1;
}

int PipeWithoutReader() {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  close(ends[0]);
  return ends[1];
}

TEST(Writing, ToAPipeWithoutAReaderKeepsTheHostAndLeavesItsOwnSignalsAlone) {
  // Whether the host blocks SIGPIPE, and whether one is pending for it before the write.
  for (const auto& [blocked, pending] : {std::pair{false, false}, {true, false}, {true, true}}) {
    ExpectToSurviveSigpipe([blocked = blocked, pending = pending] {
      sigset_t sigpipe;
      sigemptyset(&sigpipe);
      sigaddset(&sigpipe, SIGPIPE);
      sigprocmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &sigpipe, nullptr);
      if (pending) raise(SIGPIPE);
      WriteAll(PipeWithoutReader(), "line\n");
      if (IsSigpipePending() != pending) std::exit(1);
    });
  }
}

TEST(TraceFile, AFifoWithoutAReaderNeitherHoldsNorEndsTheHost) {
  const std::string path = testing::TempDir() + "ombrix-fifo-" + std::to_string(getpid());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  setenv("OBX_TRACE_FILE", path.c_str(), 1);
  EXPECT_EQ(TraceOneEvent(), -1);  // Nobody reads it yet: the provider stays disabled.

  ExpectToSurviveSigpipe([] {
    const int reader = open(getenv("OBX_TRACE_FILE"), O_RDONLY | O_NONBLOCK);
    Listener listener;
    ProviderHandle handle = 0;
    EventRegister({}, &listener, &handle);
    close(reader);
    EventWriteTransfer(handle, {},
                       {{{EventData::Type::kProviderMetadata, "provider"},
                         {EventData::Type::kEventMetadata, "event"},
                         {EventData::Type::kField, "lost"},
                         {EventData::Type::kField, "7"}}});
    if (listener.level != 5) std::exit(1);
  });
  unsetenv("OBX_TRACE_FILE");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace OBX::platform
