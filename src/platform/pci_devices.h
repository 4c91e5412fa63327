#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace OBX::platform {

// How a device's identifier begins: "PCI\VEN_1A2B&DEV_003C".
inline std::string MakePciIdentifier(uint16_t vendor, uint16_t device) {
  char text[sizeof("PCI\\VEN_0000&DEV_0000")];
  std::snprintf(text, sizeof(text), "PCI\\VEN_%04X&DEV_%04X", unsigned{vendor}, unsigned{device});
  return text;
}

// The identifiers of the machine's PCI devices; none if the system will not say. An identifier may
// be in either case, and may go on after the device.
std::vector<std::string> ListPciDevices();

}  // namespace OBX::platform
