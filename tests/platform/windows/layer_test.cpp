// The parts of the Windows layer that the tests of the other layers cannot see.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <system_error>

#include "diagnostics/unicode.h"
#include "platform/error_stream.h"
#include "platform/files.h"
#include "platform/windows/text_limits.h"
#include "support/library_state.h"
#include "support/outcome.h"

namespace OBX::platform {
namespace {

using testing::EndsWith;

TEST(TextConversion, ReportsTheSystemsErrorCode) {
  EXPECT_THAT(test::Try([] { Utf8ToUtf16("\xFF"); }).message, EndsWith("error: 1113"));
  EXPECT_THAT(test::Try([] { Utf16ToUtf8(WideString{0xD800}); }).message, EndsWith("error: 1113"));
}

TEST(TextConversion, TakesEveryTextWhoseResultTheSystemCanCount) {
  EXPECT_TRUE(CanConvertUtf8((size_t{1} << 30) - 1));
  EXPECT_FALSE(CanConvertUtf8(size_t{1} << 30));
  EXPECT_TRUE(CanConvertUtf16((size_t{1} << 29) - 1));
  EXPECT_FALSE(CanConvertUtf16(size_t{1} << 29));
}

TEST(ErrorStream, ALineTheRuntimeCannotWriteSpoilsNoOther) {
  // The C runtime's "C" locale has no spelling for this character. It writes what comes before it.
  EXPECT_EQ(test::CaptureErrorStream([] {
              WriteErrorStream(L"one\n");
              WriteErrorStream(L"\u4E2D\n");
              WriteErrorStream(L"tw\u4E2Do\n");
              std::wcerr.setstate(std::ios::failbit);  // as the host's own writes may leave it
              WriteErrorStream(L"three\n");
              WriteErrorStream("four\n");
            }),
            "one\ntw\nthree\nfour\n");
  EXPECT_TRUE(std::wcerr.fail());
  std::wcerr.clear();
}

TEST(Files, TakeTheExtensionByWindowsRules) {
  const struct {
    const wchar_t* path;
    const wchar_t* extension;
  } cases[] = {
      {L"C:\\models\\m.onnx", L".onnx"},
      {L"C:m.onnx", L".onnx"},
      {L"models/archive.tar.pb", L".pb"},
      {L"m.onnx\\model", L""},
      {L"m.onnx/", L""},
      {L"m.ONNX", L".ONNX"},
      {L".onnx", L""},
      {L"C:.onnx", L""},
      {L"model.", L"."},
      {L"m", L""},
      {L".", L""},
      {L"..", L""},
      {L"...", L"."},
      {L"m.onnx:stream.pb", L".onnx"},
      {L"model:stream.onnx", L""},
  };
  for (const auto& [path, extension] : cases) {
    EXPECT_EQ(GetExtension(ToNativePath(path)).native(), extension) << Utf16ToUtf8(path);
  }
}

TEST(Files, RefuseAnExtensionWithoutANarrowSpelling) {
  EXPECT_THROW(GetExtension(ToNativePath(L"m.\xD800")), std::system_error);
}

}  // namespace
}  // namespace OBX::platform
