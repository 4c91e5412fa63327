// The controller is the file that OBX_TRACE_FILE names. Each event is appended as one line of
// tab-separated values: monotonic nanoseconds, thread, and the event's string fields, in which a
// tab, a line end or a backslash is written as \t, \n, \r or \\.
#include "platform/event_tracing.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/linux/write_all.h"

namespace OBX::platform {
namespace {

constexpr uint8_t kVerboseLevel = 5;

// A handle is the file's descriptor plus one, and so 0 without a file.
int ToDescriptor(ProviderHandle handle) { return static_cast<int>(handle) - 1; }

// A traced text may come from a model file: its tabs, line ends and backslashes are escaped, so
// that it stays one field of one line.
void AppendField(std::string& line, std::string_view text) {
  constexpr std::string_view kEscaped = "\t\n\r\\", kEscapes = "tnr\\";
  line += '\t';
  for (const char c : text) {
    const size_t escaped = kEscaped.find(c);
    if (escaped == std::string_view::npos) {
      line += c;
    } else {
      line.append(1, '\\').append(1, kEscapes[escaped]);
    }
  }
}

}  // namespace

uint32_t EventRegister(const Guid& /*provider*/, EnableListener* listener, ProviderHandle* handle) {
  *handle = 0;
  // A set-user-ID host must not be made to write to a file of its caller's choosing.
  const char* path = ::secure_getenv("OBX_TRACE_FILE");
  if (path == nullptr) return 0;

  // A FIFO without a reader would hold the host here, as it loads; without waiting, it fails.
  const int descriptor = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return static_cast<uint32_t>(errno);
  // Writes still wait, so that a reader that falls behind loses no event.
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  *handle = static_cast<ProviderHandle>(descriptor) + 1;
  listener->OnEnableNotification(ControlCode::kEnable, kVerboseLevel);
  return 0;
}

// The file has one provider, so its lines need no name for it.
void EventSetInformation(ProviderHandle /*handle*/, std::span<const char> /*provider_metadata*/) {}

void EventWriteTransfer(ProviderHandle handle, const EventDescriptor& /*event*/,
                        const EventDataList& data) {
  if (handle == 0) return;
  const std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
  std::string line = std::to_string(now.count()) + '\t' + std::to_string(::gettid());
  for (const EventData& item : data) {
    if (item.type == EventData::Type::kField) AppendField(line, item.bytes.data());
  }
  WriteAll(ToDescriptor(handle), line + '\n');
}

void EventUnregister(ProviderHandle handle) {
  if (handle != 0) ::close(ToDescriptor(handle));
}

}  // namespace OBX::platform
