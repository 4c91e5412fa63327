/*
 * Passes provider registration, traits and events on to Event Tracing for Windows. EventRegister
 * gives Windows the listener as the callback's context, and OnEnable turns it back into an
 * EnableListener to report the change. Events go out through ToDataDescriptors, whose result only
 * points at the caller's bytes. The leading `::` picks the Windows function over the one of the
 * same name here.
 */
#include "platform/event_tracing.h"

#include <windows.h>
// After windows.h, which they need.
#include <evntprov.h>
#include <evntrace.h>

#include <bit>

#include "platform/windows/event_data.h"

namespace OBX::platform {
namespace {

// EventProviderSetTraits. Not every toolchain's headers name it, and where the enumeration lacks
// it, a cast to the enumeration would be out of its range.
const auto kSetTraits = std::bit_cast<EVENT_INFO_CLASS>(2U);

// EventRegister copies a Guid's bytes into a GUID, so the fields must also keep the same order and
// widths, which equal sizes alone do not prove.
static_assert(sizeof(Guid) == sizeof(GUID));

void NTAPI OnEnable(LPCGUID /*provider*/, ULONG code, UCHAR level, ULONGLONG /*any_keyword*/,
                    ULONGLONG /*all_keyword*/, PEVENT_FILTER_DESCRIPTOR /*filter*/, PVOID context) {
  if (context == nullptr) return;
  static_cast<EnableListener*>(context)->OnEnableNotification(static_cast<ControlCode>(code),
                                                              level);
}

}  // namespace

std::array<EVENT_DATA_DESCRIPTOR, std::tuple_size_v<EventDataList>> ToDataDescriptors(
    const EventDataList& data) {
  std::array<EVENT_DATA_DESCRIPTOR, std::tuple_size_v<EventDataList>> descriptors{};
  for (size_t i = 0; i < data.size(); ++i) {
    descriptors[i].Ptr = reinterpret_cast<ULONGLONG>(data[i].bytes.data());
    descriptors[i].Size = static_cast<ULONG>(data[i].bytes.size());
    // The values of EventData::Type are those Windows uses for a descriptor's type, so they must
    // not be renumbered.
    descriptors[i].Reserved = static_cast<ULONG>(data[i].type);
  }
  return descriptors;
}

uint32_t EventRegister(const Guid& provider, EnableListener* listener, ProviderHandle* handle) {
  const auto guid = std::bit_cast<GUID>(provider);
  REGHANDLE registration = 0;
  // If a session has already enabled the provider, Windows may call OnEnable before this returns,
  // and so before the caller's handle is set.
  const ULONG result = ::EventRegister(&guid, OnEnable, listener, &registration);
  *handle = result == ERROR_SUCCESS ? registration : 0;
  return result;
}

void EventSetInformation(ProviderHandle handle, std::span<const char> provider_metadata) {
  ::EventSetInformation(handle, kSetTraits, const_cast<char*>(provider_metadata.data()),
                        static_cast<ULONG>(provider_metadata.size()));
}

void EventWriteTransfer(ProviderHandle handle, const EventDescriptor& event,
                        const EventDataList& data) {
  if (handle == 0) return;
  EVENT_DESCRIPTOR descriptor{};
  descriptor.Channel = event.channel;
  descriptor.Level = event.level;
  auto descriptors = ToDataDescriptors(data);
  ::EventWriteTransfer(handle, &descriptor, nullptr, nullptr,
                       static_cast<ULONG>(descriptors.size()), descriptors.data());
}

void EventUnregister(ProviderHandle handle) {
  if (handle != 0) ::EventUnregister(handle);
}

}  // namespace OBX::platform
