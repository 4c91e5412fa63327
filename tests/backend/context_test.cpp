#include <gmock/gmock.h>

#include "backend/vqu/discovery.h"
#include "platform/pci_devices.h"
#include "support/library_state.h"
#include "support/models.h"
#include "support/trace_recorder.h"

namespace OBX::test {
namespace {

Outcome TryContext(uint32_t device_index) {
  const ContextParams params{device_index};
  ContextHandle context = nullptr;
  const Outcome outcome = Call(obxCreateDefaultContext(&params, &context));
  EXPECT_EQ(ContextPtr(context) != nullptr, outcome == Ok());
  return outcome;
}

TEST(Discovery, FindsTheLowestPlatformInAnyCase) {
  EXPECT_EQ(platform::MakePciIdentifier(0xA, 0xBEEF), "PCI\\VEN_000A&DEV_BEEF");
  const std::string second = VQU::MakeDevicePattern(2).replace(0, 7, "pci\\ven") + "&rev_01";
  EXPECT_EQ(VQU::FindVquPlatform(Names{"PCI\\VEN_", VQU::MakeDevicePattern(4), second}), 2);
  EXPECT_EQ(VQU::FindVquPlatform(Names{second, VQU::MakeDevicePattern(1)}), 1);
  EXPECT_EQ(VQU::FindVquPlatform(Names{"PCI\\VEN_"}), 0);
}

TEST(Discovery, ReadsTheEmulatedPlatformAtEachProbe) {
  const std::pair<const char*, int32_t> cases[] = {{nullptr, 1}, {"0", 0}, {"2", 2}, {"3", 3},
                                                   {"4", 4},     {"5", 1}, {"22", 1}};
  for (const auto& [value, expected] : cases) {
    const ScopedVariable emulated("PELORA_EMULATED_PLATFORM", value);
    EXPECT_EQ(VQU::DetectVquPlatform(), expected);
    if (expected == 1 || expected == 2) {
      EXPECT_EQ(TryContext(0), Ok());
    } else {
      EXPECT_EQ(TryContext(9), (Outcome{Status{-120}, "VQU not available"}));
    }
  }
}

TEST(Context, TakesTheIndexesUpToFour) {
  EXPECT_EQ(TryContext(5), BadParam("VQU device index 5 is not valid"));
  EXPECT_EQ(TryContext(UINT32_MAX), BadParam("VQU device index -1 is not valid"));
  const ContextPtr context = MakeContext(4);
  EXPECT_EQ(Call(obxPrepareContext(context.get())), Ok());
  EXPECT_EQ(Call(obxWaitDevice(context.get())), Ok());
}

TEST(Context, TracesItsLifeAndWhatItMakes) {
  const TraceRecorder recorder;
  ContextPtr context = MakeContext(3);
  CreateModel(qtest::CopyModel(qtest::kInt8, {1}), {context.get()});
  const TensorInfo unspecified{};
  TensorHandle tensor = nullptr;
  obxCreateTensor(context.get(), &unspecified, {}, &tensor);
  context.reset();
  EXPECT_EQ(recorder.TakeEvents(),
            (Names{"VQU.Context Index=: Begin|3", "VQU device found", "VQU.Context Index=: End|3",
                   "VQU.DoCreateModel CtxIndex=: Begin|3", "VQU.Model: Begin",
                   "VQU.GetHWAttrs CtxIndex=: Begin|3", "VQU.GetHWAttrs CtxIndex=: End|3",
                   "VQU.Model: End", "VQU.DoCreateModel CtxIndex=: End|3", "VQU.~Model: Begin",
                   "VQU.~Model: End", "VQU.DoCreateTensor CtxIndex=: Begin|3",
                   "VQU.DoCreateTensor CtxIndex=: End|3", "VQU.~Context Index=: Begin|3",
                   "VQU.~Context Index=: End|3"}));
}

}  // namespace
}  // namespace OBX::test
