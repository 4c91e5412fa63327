#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/event_tracing.h"

namespace OBX::test {

// A trace controller, linked in place of the platform's. While one lives, tracing is switched on
// and the provider is enabled at the verbose level.
class TraceRecorder {
 public:
  TraceRecorder();
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;
  ~TraceRecorder();

  static void Notify(platform::ControlCode code, uint8_t level);

  // The events since the last call, each as its name, or "name|text" if it has a text.
  static std::vector<std::string> TakeEvents();

  // The provider's traits, and the four pieces of data of the latest event.
  static std::string Traits();
  static std::vector<std::string> LatestEventData();
};

}  // namespace OBX::test
