// The parts of the Windows layer that the tests of the other layers cannot see.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "diagnostics/unicode.h"
#include "platform/error_stream.h"
#include "platform/files.h"
#include "support/library_state.h"
#include "support/outcome.h"

namespace OBX::platform {
namespace {

using testing::EndsWith;

TEST(TextConversion, ReportsTheSystemsErrorCode) {
  EXPECT_THAT(test::Try([] { Utf8ToUtf16("\xFF"); }).message, EndsWith("error: 1113"));
  EXPECT_THAT(test::Try([] { Utf16ToUtf8(WideString{0xD800}); }).message, EndsWith("error: 1113"));
}

TEST(ErrorStream, ALineTheRuntimeCannotWriteSilencesNoLaterOne) {
  // The C runtime's "C" locale has no spelling for this character, so the wide stream fails.
  EXPECT_EQ(test::CaptureErrorStream([] {
              WriteErrorStream(L"one\n");
              WriteErrorStream(L"\u4E2D\n");
              WriteErrorStream(L"three\n");
              WriteErrorStream("four\n");
            }),
            "one\nthree\nfour\n");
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
