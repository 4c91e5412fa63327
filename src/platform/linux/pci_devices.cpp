/*
 * Lists PCI devices by walking a sysfs directory, where a device's entry has `vendor` and `device`
 * files. An entry counts only if ReadNumber can parse both, which also drops "." and ".." without
 * a test of their own. A directory that cannot be opened gives an empty list.
 */
#include "platform/pci_devices.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/linux/sysfs.h"

namespace OBX::platform {
namespace {

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

// The file holds a line such as "0x1a2b".
std::optional<uint16_t> ReadNumber(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  char text[16];
  const ssize_t size = read(file, text, sizeof(text));
  close(file);

  uint16_t number = 0;
  // std::from_chars accepts no "0x", so the prefix is checked and skipped here. Parsing stops at
  // the line end, and a value beyond 16 bits fails. A failed read has size -1 and ends at the
  // first test.
  if (size < 2 || std::string_view(text, 2) != "0x" ||
      std::from_chars(text + 2, text + size, number, 16).ec != std::errc()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

std::vector<std::string> ReadPciDevices(const std::string& directory) {
  // Not std::filesystem: its directory iterator ends the process when memory runs out.
  const std::unique_ptr<DIR, DirectoryCloser> entries(opendir(directory.c_str()));
  if (entries == nullptr) return {};

  std::vector<std::string> devices;
  while (const dirent* entry = readdir(entries.get())) {
    const std::string path = directory + '/' + entry->d_name;
    const std::optional<uint16_t> vendor = ReadNumber(path + "/vendor");
    const std::optional<uint16_t> device = ReadNumber(path + "/device");
    if (vendor && device) devices.push_back(MakePciIdentifier(*vendor, *device));
  }
  return devices;
}

std::vector<std::string> ListPciDevices() { return ReadPciDevices("/sys/bus/pci/devices"); }

}  // namespace OBX::platform
