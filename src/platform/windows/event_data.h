#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <evntprov.h>

#include <array>

#include "platform/event_tracing.h"

namespace OBX::platform {

// The descriptors that EventWriteTransfer takes for the event's data, which point into `data`.
// Windows reads a descriptor's type from its reserved field.
std::array<EVENT_DATA_DESCRIPTOR, std::tuple_size_v<EventDataList>> ToDataDescriptors(
    const EventDataList& data);

}  // namespace OBX::platform
