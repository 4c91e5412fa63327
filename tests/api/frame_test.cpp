#include "api/frame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include "api/call_line.h"
#include "diagnostics/exception.h"
#include "support/library_state.h"
#include "support/outcome.h"

namespace OBX::test {
namespace {

void Fail() { throw Exception(Status{7}) << "seven is " << 7; }

struct Nameless : std::exception {
  const char* what() const noexcept override { return nullptr; }
};

TEST(Frame, TurnsWhatIsThrownIntoAStatusAndTheLastError) {
  EXPECT_EQ(Call(ApiCall(Fail)), (Outcome{Status{7}, "seven is 7"}));
  EXPECT_EQ(Call(ApiCall([] { throw std::out_of_range("range"); })), Internal("range"));
  EXPECT_EQ(Call(ApiCall([] { throw 1; })), Internal("Unknown error"));
  EXPECT_EQ(Call(ApiCall([] { throw Nameless(); })), Internal("Unknown error"));
}

TEST(Exception, HandsItsMessageOnAndCannotBeCopied) {
  static_assert(!std::is_copy_constructible_v<Exception> && !std::is_copy_assignable_v<Exception>);
  Exception source = Exception(OBX_ERROR_BAD_PARAMETER) << "Bad "
                                                        << "graph";
  const Exception moved(std::move(source));
  EXPECT_STREQ(moved.what(), "Bad graph");
  EXPECT_STREQ(source.what(), "");  // NOLINT(bugprone-use-after-move): the source is left empty.
  EXPECT_EQ(source.GetStatus(), moved.GetStatus());
}

TEST(Frame, TheLastErrorOutlivesSuccessAndBelongsToItsThread) {
  ApiCallVoid(Fail);
  EXPECT_EQ(ApiCall([] {}), OBX_OK);
  std::thread([] {
    EXPECT_STREQ(obxGetLastError(), "");
    ApiCallVoid([] { throw 1; });
  }).join();
  EXPECT_STREQ(obxGetLastError(), "seven is 7");
}

TEST(Frame, LogsTheCallThenTheErrorThenTheStatus) {
  const TensorInfo* no_info = nullptr;
  const ContextParams params{4294967295};
  const auto body = [&] {
    LogCall("obxCall", Arg{"params", Pointee{&params}}, Arg{"info", Pointee{no_info}},
            Arg{"out", no_info});
    Fail();
  };
  const std::string lines =
      "DEBUG: obxCall(params=(device_idx: 4294967295), info=NULL, out=0000000000000000)\n"
      "ERROR: seven is 7\n";
  EXPECT_EQ(CaptureLog([&] { ApiCall(body); }), lines + "DEBUG:     returns unknown status(7)\n");
  EXPECT_EQ(CaptureLog([&] { ApiCallVoid(body); }), lines);
}

TEST(Frame, TheSwitchesLogBeforeTheyAct) {
  EXPECT_EQ(CaptureLog([] {
              obxSetPerformanceTraceEnabled(nullptr, 0);
              obxSetLoggingEnabled(nullptr, -1);
              obxSetLoggingEnabled(nullptr, 0);
              obxSetLoggingEnabled(nullptr, 1);
              obxSetLoggingEnabled(nullptr, 1);
            }),
            "DEBUG: obxSetPerformanceTraceEnabled(enabled=OBX_FALSE)\n"
            "DEBUG: obxSetLoggingEnabled(enabled=OBX_TRUE(-1))\n"
            "DEBUG: obxSetLoggingEnabled(enabled=OBX_FALSE)\n"
            "DEBUG: obxSetLoggingEnabled(enabled=OBX_TRUE)\n");
}

}  // namespace
}  // namespace OBX::test
