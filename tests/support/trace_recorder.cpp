/*
 * Defines the platform's event functions so that events land in memory, where tests can read them.
 * Registration stores the provider's listener, Notify calls it to change the level, and each write
 * is then recorded. This state belongs to the file, so all recorders share it.
 */
#include "support/trace_recorder.h"

#include <mutex>
#include <utility>

#include "diagnostics/tracing.h"

namespace OBX {
namespace {

// The provider registers during static initialisation, so these two need none of their own.
constinit platform::EnableListener* provider = nullptr;
// A view only: the provider's metadata must outlive it.
constinit std::span<const char> traits;

// Guards the two containers below.
std::mutex mutex;
std::vector<std::string> events;
std::vector<std::string> latest_data;

}  // namespace

namespace platform {

uint32_t EventRegister(const Guid& /*provider*/, EnableListener* listener, ProviderHandle* handle) {
  provider = listener;
  *handle = 1;
  return 0;
}

void EventSetInformation(ProviderHandle /*handle*/, std::span<const char> provider_metadata) {
  traits = provider_metadata;
}

void EventWriteTransfer(ProviderHandle /*handle*/, const EventDescriptor& /*event*/,
                        const EventDataList& data) {
  // Items 2 and 3 are the event's name and text, read as C strings, so both need a terminating
  // null.
  const std::string name = data[2].bytes.data();
  const std::string text = data[3].bytes.data();
  const std::lock_guard lock(mutex);
  events.push_back(text.empty() ? name : name + "|" + text);
  latest_data.clear();
  // Copied by length, so terminators and binary bytes are kept.
  for (const EventData& item : data) latest_data.emplace_back(item.bytes.begin(), item.bytes.end());
}

void EventUnregister(ProviderHandle /*handle*/) {}

}  // namespace platform

namespace test {

TraceRecorder::TraceRecorder() {
  // Drops events left from before this recorder.
  TakeEvents();
  obx::tracelogging::SetPerformanceTraceEnabled(true);
  Notify(platform::ControlCode::kEnable, 5);
}

TraceRecorder::~TraceRecorder() {
  Notify(platform::ControlCode::kDisable, 0);
  obx::tracelogging::SetPerformanceTraceEnabled(false);
}

void TraceRecorder::Notify(platform::ControlCode code, uint8_t level) {
  // The provider must have registered by now.
  provider->OnEnableNotification(code, level);
}

std::vector<std::string> TraceRecorder::TakeEvents() {
  const std::lock_guard lock(mutex);
  return std::exchange(events, {});
}

std::string TraceRecorder::Traits() { return {traits.begin(), traits.end()}; }

std::vector<std::string> TraceRecorder::LatestEventData() {
  const std::lock_guard lock(mutex);
  return latest_data;
}

}  // namespace test
}  // namespace OBX
