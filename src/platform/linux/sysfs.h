#pragma once

#include <string>
#include <vector>

namespace OBX::platform {

// ListPciDevices for a directory that is laid out like /sys/bus/pci/devices. A device whose
// numbers cannot be read is left out.
std::vector<std::string> ReadPciDevices(const std::string& directory);

}  // namespace OBX::platform
