#include "diagnostics/tracing.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diagnostics/ascii.h"
#include "platform/event_tracing.h"

namespace obx::tracelogging {
namespace {

namespace platform = OBX::platform;

// {6D1B8E52-3C47-4A9F-B5E0-92C7A41F08D3}
constexpr platform::Guid kProviderGuid = {
    0x6D1B8E52, 0x3C47, 0x4A9F, {0xB5, 0xE0, 0x92, 0xC7, 0xA4, 0x1F, 0x08, 0xD3}};

constexpr platform::EventDescriptor kEvent = {.channel = 11, .level = 5};  // TraceLogging, verbose

// TraceLogging metadata starts with its own size, in 16 bits.
constexpr char kProviderMetadata[] =
    "\x1A\x00"
    "OBXTraceLoggingProvider";
static_assert(sizeof(kProviderMetadata) == kProviderMetadata[0]);

// The size, no tags, the event's name, and each field's name and type (2: an 8-bit string).
constexpr char kEventMetadataLiteral[] =
    "\x21\x00"
    "\x00"
    "PerformanceTracer\0"
    "Event\0\x02"
    "Arg\0\x02";
constexpr std::span kEventMetadata(kEventMetadataLiteral, sizeof(kEventMetadataLiteral) - 1);
static_assert(kEventMetadata.size() == kEventMetadataLiteral[0]);

platform::EventData StringField(const std::string& text) {
  return {platform::EventData::Type::kField, {text.c_str(), std::strlen(text.c_str()) + 1}};
}

// Registered for as long as the library is loaded. If that fails, tracing stays silent.
class TraceProvider final : public platform::EnableListener {
 public:
  TraceProvider() {
    if (platform::EventRegister(kProviderGuid, this, &handle_) == 0) {
      platform::EventSetInformation(handle_, kProviderMetadata);
    }
  }

  ~TraceProvider() {
    level_plus_one_.store(0, std::memory_order_relaxed);
    platform::EventUnregister(handle_);
  }

  void OnEnableNotification(platform::ControlCode code, uint8_t level) noexcept override {
    if (code == platform::ControlCode::kDisable) {
      level_plus_one_.store(0, std::memory_order_relaxed);
    } else if (code == platform::ControlCode::kEnable) {
      // A controller asks for every level with level 0.
      level_plus_one_.store(level == 0 ? 256U : level + 1U, std::memory_order_relaxed);
    }
  }

  bool IsEnabled() const { return level_plus_one_.load(std::memory_order_relaxed) > kEvent.level; }

  void Write(const std::string& name, const std::string& text) const {
    using Type = platform::EventData::Type;
    platform::EventWriteTransfer(handle_, kEvent,
                                 {{{Type::kProviderMetadata, kProviderMetadata},
                                   {Type::kEventMetadata, kEventMetadata},
                                   StringField(name),
                                   StringField(text)}});
  }

 private:
  std::atomic<uint32_t> level_plus_one_ = 0;
  platform::ProviderHandle handle_ = 0;
};

const bool EnvTraceEnabled = ReadTraceEnable();
std::atomic<bool> ApiTraceEnabled = false;
TraceProvider Provider;

}  // namespace

bool ReadTraceEnable() {
  constexpr const char* kWords[] = {"true", "yes", "on", "1"};
  const char* value = std::getenv("OBX_TL_ENABLE");
  return value != nullptr && std::ranges::any_of(kWords, [value](const char* word) {
           return OBX::EqualsIgnoringCase(value, word);
         });
}

void SetPerformanceTraceEnabled(bool enabled) {
  ApiTraceEnabled.store(enabled, std::memory_order_relaxed);
}

Trace::~Trace() {
  const bool switched_on = EnvTraceEnabled || ApiTraceEnabled.load(std::memory_order_relaxed);
  if (!switched_on || !Provider.IsEnabled() || lost_) return;
  try {
    Provider.Write(name_ + name_suffix_.Text(), text_.Text());
  } catch (...) {
    // Only this event is lost.
  }
}

TraceBlock::TraceBlock(const char* name, Trace& end) noexcept : Trace(name), end_(&end) {
  Append(name_suffix_, ": Begin");
  end.Append(end.name_suffix_, ": End");
}

TraceBlock::~TraceBlock() { *end_ << text_.Text(); }

}  // namespace obx::tracelogging
