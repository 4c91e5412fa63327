/*
 * Controls the state that tests share within the process: logging, the error stream and
 * environment variables. Each helper sets its state for a scope and then puts it back.
 */
#include "support/library_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "diagnostics/logging.h"

namespace OBX::test {
namespace {

class QuietLibrary : public testing::Environment {
  void SetUp() override { SetLoggingEnabled(false); }
};

// Initialized before main, so the environment is registered when the tests start. GoogleTest owns
// and deletes it.
const auto* const kQuietLibrary = testing::AddGlobalTestEnvironment(new QuietLibrary);

void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value != nullptr ? value : "");
#else
  value != nullptr ? setenv(name, value, 1) : unsetenv(name);
#endif
}

}  // namespace

std::string CaptureErrorStream(const std::function<void()>& body) {
  testing::internal::CaptureStderr();
  body();
  return testing::internal::GetCapturedStderr();
}

std::string CaptureLog(const std::function<void()>& body) {
  SetLoggingEnabled(true);
  // Without the debug level the log would lack lines, and this message names the cause.
  EXPECT_TRUE(IsLogged(LogLevel::kDebug))
      << "run the tests with OBX_LOG_LEVEL=DEBUG, as ctest does";
  std::string log = CaptureErrorStream(body);
  SetLoggingEnabled(false);
  return log;
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  // Copied, because the change that follows may invalidate the string from getenv.
  if (const char* previous = std::getenv(name)) previous_ = previous;
  SetVariable(name, value);
}

ScopedVariable::~ScopedVariable() { SetVariable(name_, previous_ ? previous_->c_str() : nullptr); }

}  // namespace OBX::test
