#include "import/protobuf_source.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/wire_format_lite.h>

#include <climits>
#include <fstream>
#include <string>

#include "diagnostics/exception.h"
#include "diagnostics/logging.h"
#include "platform/files.h"

namespace OBX {
namespace {

namespace protobuf = google::protobuf;
using protobuf::internal::WireFormatLite;

// The text parser recurses for every brace and has no limit of its own. The binary one has this.
constexpr int kMaxNesting = 100;

// Drops the complaints that the text parser would otherwise write to the error stream itself.
class SilentErrorCollector final : public protobuf::io::ErrorCollector {
 public:
  void AddError(int /*line*/, protobuf::io::ColumnNumber /*column*/,
                const std::string& /*message*/) override {}
};

// While errors are not logged, a parse writes nothing of its own.
bool ParseText(protobuf::Message& message, protobuf::io::ZeroCopyInputStream& input) {
  protobuf::TextFormat::Parser parser;
  parser.SetRecursionLimit(kMaxNesting);
  SilentErrorCollector silent;
  if (!IsLogged(LogLevel::kError)) parser.RecordErrorsTo(&silent);
  return parser.Parse(&input, &message);
}

// Reads an encoded message as the binary parser does, and tells whether it ends where it should
// with every string field's text UTF-8. The parser refuses a text that is not, and also complains
// of it on the error stream, with no way to say that it should not. It refuses what the walk cannot
// read too, but may first read a string or a message past the end of the one that holds it, so the
// walk refuses all of that. Both schemas are proto3, whose parser checks every string field.
bool WalkMessage(protobuf::io::CodedInputStream& input, const protobuf::Descriptor& type,
                 int depth) {
  for (uint32_t tag = input.ReadTag(); tag != 0; tag = input.ReadTag()) {
    const protobuf::FieldDescriptor* field =
        type.FindFieldByNumber(WireFormatLite::GetTagFieldNumber(tag));
    // The parser keeps a field of another wire type among the unknown ones, unread.
    if (field == nullptr ||
        WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      if (!WireFormatLite::SkipField(&input, tag)) return false;
      continue;
    }
    uint32_t length = 0;
    if (!input.ReadVarint32(&length) || length > INT_MAX) return false;
    const int size = static_cast<int>(length);
    if (field->type() == protobuf::FieldDescriptor::TYPE_STRING) {
      std::string text;
      if (!input.ReadString(&text, size) || !protobuf::internal::IsStructurallyValidUTF8(text)) {
        return false;
      }
    } else if (field->type() == protobuf::FieldDescriptor::TYPE_MESSAGE) {
      // The parser does not hold a message to the end of the one around it, nor to the data's.
      const int left = input.BytesUntilLimit();
      if (depth == kMaxNesting || (left >= 0 && size > left)) return false;
      const protobuf::io::CodedInputStream::Limit limit = input.PushLimit(size);
      if (!WalkMessage(input, *field->message_type(), depth + 1) || input.BytesUntilLimit() != 0) {
        return false;
      }
      input.PopLimit(limit);
    } else if (!input.Skip(size)) {
      return false;
    }
  }
  return input.ConsumedEntireMessage();
}

// Whether the message may be given to the parser: always while errors are logged, and otherwise
// only if it parses without a word.
bool MayParse(const protobuf::Message& message, protobuf::io::ZeroCopyInputStream& encoded) {
  if (IsLogged(LogLevel::kError)) return true;
  protobuf::io::CodedInputStream input(&encoded);
  return WalkMessage(input, *message.GetDescriptor(), 0);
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
  const bool may_parse = [&] {
    protobuf::io::IstreamInputStream encoded(&file);
    return MayParse(message, encoded);
  }();
  // A walk reads the file to its end, so the parse starts again from the top.
  file.clear();
  if (!may_parse || !file.seekg(0) || !message.ParseFromIstream(&file)) {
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
  const int length = GetBufferSize(size);
  protobuf::io::ArrayInputStream encoded(data, length);
  if (!MayParse(message, encoded) || !message.ParseFromArray(data, length)) {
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
