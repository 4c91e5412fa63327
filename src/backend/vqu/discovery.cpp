/*
 * Finds the hardware platform by searching PCI identifiers for each platform's vendor and device
 * pattern. The emulated device joins the machine's list as one more identifier, so real and
 * emulated hardware go through the same search.
 */
#include "backend/vqu/discovery.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "diagnostics/ascii.h"
#include "platform/pci_devices.h"

namespace OBX::VQU {
namespace {

constexpr uint16_t kVendorId{OMBRIX_VQU_VENDOR_ID};
constexpr uint16_t kDeviceIds[kLastPlatform] = {OMBRIX_VQU_DEVICE_ID_1, OMBRIX_VQU_DEVICE_ID_2,
                                                OMBRIX_VQU_DEVICE_ID_3, OMBRIX_VQU_DEVICE_ID_4};

bool IsPciDevicePresent(std::span<const std::string> devices, std::string_view pattern) {
  return std::ranges::any_of(devices, [pattern](std::string device) {
    for (char& c : device) c = ToUpperAscii(c);
    return device.find(pattern) != std::string::npos;
  });
}

// Only the exact texts "0" to "4" count, and "0" means no emulation. An unset variable or other
// text such as "02" gives platform 1.
int32_t ReadEmulatedPlatform() {
  const char* value = std::getenv("PELORA_EMULATED_PLATFORM");
  for (int32_t code = kNoPlatform; value != nullptr && code <= kLastPlatform; ++code) {
    if (value == std::to_string(code)) return code;
  }
  return 1;
}

}  // namespace

std::string MakeDevicePattern(int32_t vqu_platform) {
  // Platforms count from 1 and the array from 0, so kNoPlatform must not be passed in.
  return platform::MakePciIdentifier(kVendorId, kDeviceIds[vqu_platform - 1]);
}

int32_t FindVquPlatform(std::span<const std::string> devices) {
  for (int32_t code = 1; code <= kLastPlatform; ++code) {
    if (IsPciDevicePresent(devices, MakeDevicePattern(code))) return code;
  }
  return kNoPlatform;
}

int32_t DetectVquPlatform() {
  std::vector<std::string> devices = platform::ListPciDevices();
  const int32_t emulated = ReadEmulatedPlatform();
  // The order of the list does not matter: a real platform 2 with an emulated 4 gives 2.
  if (emulated != kNoPlatform) devices.push_back(MakeDevicePattern(emulated));
  return FindVquPlatform(devices);
}

}  // namespace OBX::VQU
