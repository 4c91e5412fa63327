/*
 * Checks how the log level is read from the environment, which lines reach the log, and that a log
 * that is off stays silent.
 */
#include "diagnostics/logging.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/library_state.h"

namespace OBX::test {
namespace {

TEST(Logging, ReadsTheLevelFromTheEnvironment) {
  // Case does not matter, but the whole value must match: " DEBUG" with its space falls back to
  // kInfo, just like an unknown word or an unset variable.
  const std::pair<const char*, LogLevel> cases[] = {
      {nullptr, LogLevel::kInfo}, {"", LogLevel::kInfo},       {" DEBUG", LogLevel::kInfo},
      {"TRACE", LogLevel::kInfo}, {"debug", LogLevel::kDebug}, {"Warning", LogLevel::kWarn},
      {"warn", LogLevel::kWarn},  {"ERROR", LogLevel::kError}, {"none", LogLevel::kNone},
  };
  for (const auto& [value, level] : cases) {
    const ScopedVariable variable("OBX_LOG_LEVEL", value);
    EXPECT_EQ(ReadLogLevel(), level) << (value != nullptr ? value : "unset");
  }
}

TEST(Logging, DropsOnlyTheLineThatIsNotUtf8) {
  EXPECT_EQ(CaptureLog([] {
              Log(LogLevel::kWarn, "one ", 1);
              // The byte FF cannot occur in UTF-8. Only this line is lost, and the one after it
              // still arrives.
              Log(LogLevel::kError, "stray \xFF");
              Log(LogLevel::kInfo, "two");
            }),
            "WARN: one 1\nINFO: two\n");
}

TEST(Logging, SwitchedOffItWritesNoErrorsEither) {
  EXPECT_EQ(CaptureErrorStream([] { Log(LogLevel::kError, "unheard"); }), "");
}

}  // namespace
}  // namespace OBX::test
