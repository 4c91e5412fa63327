// Parsing a model's message. A failure is OBX_ERROR_BAD_MODEL, or OBX_ERROR_FILE_NOT_FOUND for a
// file that cannot be opened.
#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <string_view>

#include "ombrix.h"

namespace OBX {

void ParseBinaryFile(google::protobuf::Message& message, const PathChar* path);
void ParseTextFile(google::protobuf::Message& message, const PathChar* path);
void ParseBinaryBuffer(google::protobuf::Message& message, const void* data, uint64_t size);
void ParseTextBuffer(google::protobuf::Message& message, std::string_view text);

}  // namespace OBX
