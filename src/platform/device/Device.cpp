/*
 * Answers what the game asks about its machine from three sources: the settings, the attached host
 * and the detected facts. Country, language and graphics settings are laid over the facts once, in
 * Adopt, while the connection, disk and date settings are looked up on each call. Until Attach is
 * called, the idle host and the default facts serve.
 */
#include "platform/device/Device.h"

#include <sys/statvfs.h>

#include "platform/engine/EngineOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace zarvo {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kVirtualDate = chrono::year(2025) / 1 / 6;
constexpr chrono::hours kNoon(12);

// A date written as 2025-01-31.
std::optional<chrono::sys_days> ParseDate(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, '-');
  if (pieces.size() != 3) return std::nullopt;
  // A month or day that is no number becomes 0, which date.ok() turns down, as it does 2025-02-30.
  const auto piece = [&](int i) { return ParseNumber<int>(pieces[i]).value_or(0); };
  const chrono::year_month_day date = chrono::year(piece(0)) / piece(1) / piece(2);
  return date.ok() ? std::optional<chrono::sys_days>(date) : std::nullopt;
}

}  // namespace

// Lets the settings take effect even when no backend attaches.
Device::Device() { Adopt({}); }

const DeviceFacts& Device::Facts() { return Global<Device>().facts_; }

bool Device::IsOnline() {
  const std::string setting = Global<EngineOptions>().Setting("online");
  // Any text but "true" and "1" means offline; the host is asked only when the setting is empty.
  return setting.empty() ? CurrentHost().IsOnline() : setting == "true" || setting == "1";
}

std::optional<std::uint64_t> Device::FreeBytes() {
  const EngineOptions& options = Global<EngineOptions>();
  if (const auto given = ParseNumber<std::uint64_t>(options.Setting("free_bytes"))) return given;
  struct statvfs disk {};
  // The block count is widened before the product, since 2,000,000 blocks of 4096 bytes already
  // exceed 32 bits.
  if (statvfs(options.dataFolder.c_str(), &disk) != 0) return std::nullopt;
  // The blocks left to a process without privileges, which the game is.
  return std::uint64_t{disk.f_bavail} * disk.f_frsize;
}

std::string_view Device::Version() { return ZARVO_VERSION; }

chrono::sys_seconds Device::Now() {
  const EngineOptions& options = Global<EngineOptions>();
  const std::optional<chrono::sys_days> date = ParseDate(options.Setting("date"));
  // A date that cannot be parsed counts as none. With 2025-01-31 set and 90.7 unscaled seconds
  // gone, the result is 12:01:30 on that day, even if the virtual clock is off.
  if (!date && !options.virtualClock) return chrono::floor<chrono::seconds>(chrono::system_clock::now());
  return date.value_or(kVirtualDate) + kNoon + chrono::seconds(static_cast<long>(Time::UnscaledNow()));
}

void Device::Vibrate(int milliseconds) { CurrentHost().Vibrate(milliseconds); }

bool Device::OpenUrl(std::string_view url) {
  const bool isLink = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
  if (isLink && CurrentHost().OpenUrl(std::string(url))) return true;
  Log::Warning("cannot open the link {}", url);
  return false;
}

void Device::Attach(Host& host, DeviceFacts detected) {
  Device& device = Global<Device>();
  // Only the address is kept; the caller still owns the host.
  device.host_ = &host;
  device.Adopt(std::move(detected));
}

Host& Device::CurrentHost() { return *Global<Device>().host_; }

void Device::Adopt(DeviceFacts detected) {
  const EngineOptions& options = Global<EngineOptions>();
  facts_ = std::move(detected);
  facts_.country = ToUpper(options.Setting("country", facts_.country));
  facts_.gpu = options.Setting("gpu", facts_.gpu);
  // The language is an enum, so the setting is parsed, and the detected value stays when there is
  // none.
  if (const std::string language = options.Setting("language"); !language.empty()) {
    facts_.language = ParseSystemLanguage(language);
  }
}

}  // namespace zarvo
