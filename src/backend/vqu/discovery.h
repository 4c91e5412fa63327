// Finding the accelerator among the machine's PCI devices.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace OBX::VQU {

// A platform is a generation of the hardware, from 1 to kLastPlatform.
inline constexpr int32_t kNoPlatform = 0;
inline constexpr int32_t kLastPlatform = 4;

// How the identifier of a platform's device begins.
std::string MakeDevicePattern(int32_t vqu_platform);

// The lowest platform that is among these devices.
int32_t FindVquPlatform(std::span<const std::string> devices);

// Probes afresh: the machine's devices, and the one that the software runtime emulates.
int32_t DetectVquPlatform();

}  // namespace OBX::VQU
