#pragma once

#include <array>
#include <cstdint>
#include <span>

// The provider side of event tracing, in the shape that Windows gives it.
namespace OBX::platform {

struct Guid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  std::array<uint8_t, 8> data4;
};

enum class ControlCode : uint32_t { kDisable = 0, kEnable = 1, kCaptureState = 2 };

// Told when a controller enables or disables the provider: at any time, and on any thread.
class EnableListener {
 public:
  virtual void OnEnableNotification(ControlCode code, uint8_t level) noexcept = 0;

 protected:
  ~EnableListener() = default;
};

// Identifier, version, opcode, task and keyword are 0 for every self-describing event.
struct EventDescriptor {
  uint8_t channel;
  uint8_t level;
};

struct EventData {
  enum class Type : uint8_t { kField = 0, kEventMetadata = 1, kProviderMetadata = 2 };

  Type type;
  std::span<const char> bytes;
};

using EventDataList = std::array<EventData, 4>;

// 0 while no provider is registered.
using ProviderHandle = uint64_t;

// Returns 0 and stores the handle on success. The listener must outlive the registration.
uint32_t EventRegister(const Guid& provider, EnableListener* listener, ProviderHandle* handle);

// Sets the provider's traits, which make its name known to controllers.
void EventSetInformation(ProviderHandle handle, std::span<const char> provider_metadata);

void EventWriteTransfer(ProviderHandle handle, const EventDescriptor& event,
                        const EventDataList& data);

void EventUnregister(ProviderHandle handle);

}  // namespace OBX::platform
