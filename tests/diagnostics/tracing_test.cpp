/*
 * Checks when trace events are written and what they contain. The recorder plays the controller:
 * Notify delivers control codes as a trace session would, and TakeEvents hands over what was
 * written since the last call. Events need both the library's own switch and a controller with a
 * sufficient level.
 */
#include "diagnostics/tracing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ombrix.h"
#include "support/library_state.h"
#include "support/trace_recorder.h"

namespace OBX::test {
namespace {

using namespace obx::tracelogging;
using namespace std::string_literals;
using platform::ControlCode;
using testing::ElementsAre;

// Taking the events also removes them, so a probe from one call cannot make the next one succeed.
bool EventsAreWritten() {
  TraceEvent("probe");
  return !TraceRecorder::TakeEvents().empty();
}

TEST(Tracing, ReadsItsSwitchFromTheEnvironment) {
  for (const char* value : {"true", "YES", "oN", "1"}) {
    const ScopedVariable variable("OBX_TL_ENABLE", value);
    EXPECT_TRUE(ReadTraceEnable()) << value;
  }
  for (const char* value : {"2", "enable", " true", "", static_cast<const char*>(nullptr)}) {
    const ScopedVariable variable("OBX_TL_ENABLE", value);
    EXPECT_FALSE(ReadTraceEnable());
  }
}

TEST(Tracing, NeedsASwitchAndAControllerAtTheVerboseLevel) {
  const TraceRecorder recorder;
  // The events need level 5, so 4 is too low. Level 0 sets no limit and lets them through.
  for (const auto& [level, written] : {std::pair{4, false}, {5, true}, {255, true}, {0, true}}) {
    TraceRecorder::Notify(ControlCode::kEnable, static_cast<uint8_t>(level));
    EXPECT_EQ(EventsAreWritten(), written) << level;
  }
  // A capture-state request carries a level as well, but must not change the enabled state: taken
  // as a new level, this 1 would silence the events.
  TraceRecorder::Notify(ControlCode::kCaptureState, 1);
  EXPECT_TRUE(EventsAreWritten());
  TraceRecorder::Notify(ControlCode::kDisable, 5);
  EXPECT_FALSE(EventsAreWritten());

  TraceRecorder::Notify(ControlCode::kEnable, 5);
  obxSetPerformanceTraceEnabled(nullptr, 0);
  EXPECT_FALSE(EventsAreWritten());
  // Any value but 0 switches on, not just 1. This also leaves the switch on for the tests that
  // follow.
  obxSetPerformanceTraceEnabled(nullptr, 2);
  EXPECT_TRUE(EventsAreWritten());
}

TEST(Tracing, AStepIsBracketedByTwoEventsWithTheSameText) {
  const TraceRecorder recorder;
  {
    // The End event is written when step goes out of scope, hence the inner block.
    const TracedStep step("Step Index=", 1);
    TraceEvent("inside");
  }
  EXPECT_THAT(TraceRecorder::TakeEvents(),
              ElementsAre("Step Index=: Begin|1", "inside", "Step Index=: End|1"));
}

TEST(Tracing, TwoBlocksCanShareOneEnd) {
  const TraceRecorder recorder;
  {
    // Both blocks pass their text on to this object, so its End event carries "a", "b" and the "!"
    // added last. It is written after both Begin events, when the scope closes.
    Trace end("S");
    TraceBlock("A", end) << "a";
    TraceBlock("B", end) << "b";
    end << "!";
  }
  EXPECT_THAT(TraceRecorder::TakeEvents(),
              ElementsAre("A: Begin|a", "B: Begin|b", "S: End: End|ab!"));
}

TEST(Tracing, EventsDescribeThemselves) {
  const TraceRecorder recorder;
  Trace("name") << "cut\0off"s;
  // The first two bytes hold the total size, low byte first: 2 + 23 letters + 1 terminator = 26 =
  // 0x1A. The s suffix keeps the zero bytes in the string.
  const std::string provider = "\x1A\0OBXTraceLoggingProvider\0"s;
  EXPECT_EQ(TraceRecorder::Traits(), provider);
  // The event's size is 0x21 = 33 bytes: 3 in front, 18 for the name, 7 for "Event" and 5 for
  // "Arg", each with its terminator and type byte. The argument ends at its embedded zero, so
  // "off" is lost.
  EXPECT_THAT(
      TraceRecorder::LatestEventData(),
      ElementsAre(provider, "\x21\0\0PerformanceTracer\0Event\0\2Arg\0\2"s, "name\0"s, "cut\0"s));
}

}  // namespace
}  // namespace OBX::test
