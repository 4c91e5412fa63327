// The library's own provider, which the other tests replace with a recording controller.
#include <gtest/gtest.h>

#include "platform/event_tracing.h"
#include "platform/windows/event_data.h"

namespace OBX::platform {
namespace {

TEST(EventTracing, DescriptorsPointAtTheDataAndCarryItsType) {
  const EventDataList data = {{{EventData::Type::kProviderMetadata, "provider"},
                               {EventData::Type::kEventMetadata, "event"},
                               {EventData::Type::kField, {"name", 5}},
                               {EventData::Type::kField, {"", 1}}}};
  const auto descriptors = ToDataDescriptors(data);
  for (size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(descriptors[i].Ptr, reinterpret_cast<ULONGLONG>(data[i].bytes.data()));
    EXPECT_EQ(descriptors[i].Size, data[i].bytes.size());
  }
  // The types that Windows gives the provider's and the event's metadata, and a field.
  EXPECT_EQ(descriptors[0].Reserved, 2U);
  EXPECT_EQ(descriptors[1].Reserved, 1U);
  EXPECT_EQ(descriptors[2].Reserved, 0U);
  EXPECT_EQ(descriptors[3].Reserved, 0U);
}

struct Listener final : EnableListener {
  void OnEnableNotification(ControlCode /*code*/, uint8_t /*level*/) noexcept override {
    ++notifications;
  }

  int notifications = 0;
};

TEST(EventTracing, RegistersWithTheSystem) {
  Listener listener;
  ProviderHandle handle = 0;
  ASSERT_EQ(EventRegister({0x1234, 1, 2, {3}}, &listener, &handle), 0U);
  EXPECT_NE(handle, 0U);
  EventSetInformation(handle, "\x08\0name");
  EventWriteTransfer(handle, {.channel = 11, .level = 5}, {});
  EventUnregister(handle);
  // No controller enables a provider that nobody has asked for.
  EXPECT_EQ(listener.notifications, 0);
}

}  // namespace
}  // namespace OBX::platform
