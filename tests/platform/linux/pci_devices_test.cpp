#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/sysfs.h"
#include "support/temp_file.h"

namespace OBX::test {
namespace {

TEST(PciDevices, ListsThoseWhoseNumbersCanBeRead) {
  const TempFile stray(OBX_PATH("stray"), "");
  const std::filesystem::path root = platform::ToNativePath(stray.Path()).parent_path();
  const char* devices[][3] = {{"00:00.0", "0x1a2b\n", "0x003c\n"},
                              {"00:01.0", "0xffff\n", "0x0001"},
                              {"empty", "", "0x0001\n"},
                              {"no prefix", "1234\n", "0x0001\n"},
                              {"too large", "0x1234\n", "0x10001\n"}};
  for (const auto& [name, vendor, device] : devices) {
    std::filesystem::create_directory(root / name);
    std::ofstream(root / name / "vendor") << vendor;
    std::ofstream(root / name / "device") << device;
  }
  EXPECT_THAT(platform::ReadPciDevices(root),
              testing::UnorderedElementsAre("PCI\\VEN_1A2B&DEV_003C", "PCI\\VEN_FFFF&DEV_0001"));
  EXPECT_THAT(platform::ReadPciDevices(root / "missing"), testing::IsEmpty());
}

}  // namespace
}  // namespace OBX::test
