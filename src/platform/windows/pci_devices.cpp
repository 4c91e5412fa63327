#include "platform/pci_devices.h"

#include <windows.h>
// After windows.h, which it needs.
#include <cfgmgr32.h>

#include <cstring>

namespace OBX::platform {

std::vector<std::string> ListPciDevices() {
  constexpr const char* kEnumerator = "PCI";
  ULONG size = 0;
  if (::CM_Get_Device_ID_List_SizeA(&size, kEnumerator, CM_GETIDLIST_FILTER_ENUMERATOR) !=
      CR_SUCCESS) {
    return {};
  }
  std::vector<char> list(size + 1);  // The extra NUL ends the list even if the system does not.
  if (::CM_Get_Device_ID_ListA(kEnumerator, list.data(), size, CM_GETIDLIST_FILTER_ENUMERATOR) !=
      CR_SUCCESS) {
    return {};
  }

  // NUL-terminated identifiers, ended by an empty one.
  std::vector<std::string> devices;
  for (const char* device = list.data(); *device != '\0'; device += std::strlen(device) + 1) {
    devices.emplace_back(device);
  }
  return devices;
}

}  // namespace OBX::platform
