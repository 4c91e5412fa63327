#include "import/protobuf_source.h"

#include <google/protobuf/io/zero_copy_stream_impl.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>

#include <climits>
#include <fstream>
#include <optional>

#include "diagnostics/exception.h"
#include "diagnostics/logging.h"
#include "platform/files.h"

namespace OBX {
namespace {

namespace protobuf = google::protobuf;

// The text parser recurses for every brace and has no limit of its own. The binary one has this.
constexpr int kMaxNesting = 100;

// The parsers complain on the error stream by themselves. The only switch for that is shared with
// the host, so it is held no longer than a parse, and only while errors are not to be logged.
bool RunParser(const auto& parse) {
  std::optional<protobuf::LogSilencer> silencer;
  if (!IsLogged(LogLevel::kError)) silencer.emplace();
  return parse();
}

bool ParseText(protobuf::Message& message, protobuf::io::ZeroCopyInputStream& input) {
  protobuf::TextFormat::Parser parser;
  parser.SetRecursionLimit(kMaxNesting);
  return RunParser([&] { return parser.Parse(&input, &message); });
}

std::ifstream OpenModelFile(const PathChar* path) {
  std::ifstream file = platform::OpenFile(path);
  if (!file) throw Exception(OBX_ERROR_FILE_NOT_FOUND) << "Unable to open file: " << path;
  return file;
}

int GetBufferSize(uint64_t size) {
  if (size > INT_MAX) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Model buffer is too large: " << size << " bytes";
  }
  return static_cast<int>(size);
}

}  // namespace

void ParseBinaryFile(protobuf::Message& message, const PathChar* path) {
  std::ifstream file = OpenModelFile(path);
  if (!RunParser([&] { return message.ParseFromIstream(&file); })) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Error reading file: " << path;
  }
}

void ParseTextFile(protobuf::Message& message, const PathChar* path) {
  std::ifstream file = OpenModelFile(path);
  protobuf::io::IstreamInputStream input(&file);
  // To the parser a read error looks like the end of the text.
  if (!ParseText(message, input) || file.bad()) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Error parsing file data";
  }
}

void ParseBinaryBuffer(protobuf::Message& message, const void* data, uint64_t size) {
  if (!RunParser([&] { return message.ParseFromArray(data, GetBufferSize(size)); })) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Error parsing buffer data";
  }
}

void ParseTextBuffer(protobuf::Message& message, std::string_view text) {
  protobuf::io::ArrayInputStream input(text.data(), GetBufferSize(text.size()));
  if (!ParseText(message, input)) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Error reading text protobuf:\n" << text;
  }
}

}  // namespace OBX
