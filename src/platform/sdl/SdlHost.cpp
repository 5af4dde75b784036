/*
 * Describes the Linux machine to the game and carries out its requests for vibration, links, the
 * screen saver and typing. Detect stands apart from the object's state: it reads system files, SDL
 * and the current GL context, and a fact that cannot be read becomes an empty text, a zero or a
 * general word instead of an error. The constructor opens the motor once, and Vibrate relies on
 * the outcome. IsOnline remembers its last answer between checks.
 */
#include "platform/sdl/SdlHost.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

constexpr Uint64 kNetworkCheckMilliseconds = 2000;

// The first line of a system file that begins with `key`, from after the colon if it has a key.
std::string SystemValue(const char* file, std::string_view key = "") {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    // "cpu MHz : 2400.000" gives "2400.000". In a line without a colon, npos + 1 wraps to 0 and
    // the whole line is kept.
    if (line.starts_with(key)) return std::string(Trim(line.substr(key.empty() ? 0 : line.find(':') + 1)));
  }
  return {};
}

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  // GL returns null when it has no answer, and a std::string must not be built from null.
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool HasNetworkAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Loopback runs even on a machine without a network, so it must not count.
    const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (connected && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

SdlHost::SdlHost() {
  if (haptics_.IsRunning() && SDL_NumHaptics() > 0) motor_.reset(SDL_HapticOpen(0));
  // A device that cannot rumble is closed again, so a motor that is set is one that Vibrate can
  // play.
  if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
  // An input method would swallow the keys that play.
  SDL_StopTextInput();
}

DeviceFacts SdlHost::Detect() {
  char name[256] = "";
  // The last byte stays zero, so a host name that is cut short still ends.
  gethostname(name, sizeof name - 1);
  const std::string maker = SystemValue("/sys/class/dmi/id/sys_vendor");
  const std::string product = SystemValue("/sys/class/dmi/id/product_name");
  const auto megahertz = ParseNumber<float>(SystemValue("/proc/cpuinfo", "cpu MHz"));

  DeviceFacts facts{.country = "",
                    .language = SystemLanguage::Unknown,
                    .name = name,
                    .model = product.empty() ? "PC" : std::string(Trim(maker + ' ' + product)),
                    .processorType = SystemValue("/proc/cpuinfo", "model name"),
                    .processorCount = SDL_GetCPUCount(),
                    .processorMegahertz = static_cast<int>(megahertz.value_or(0)),
                    .systemMegabytes = SDL_GetSystemRAM(),
                    .gpu = GlText(GL_RENDERER),
                    .graphicsApi = GlText(GL_VERSION),
                    .graphicsMegabytes = 0};  // OpenGL ES does not tell

  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (locale && locale->language) {
    facts.country = locale->country ? locale->country : "";
    facts.language = ParseSystemLanguage(std::string(locale->language) + '-' + facts.country);
  }
  return facts;
}

bool SdlHost::IsOnline() {
  // The first call checks, since the deadline starts at 0. After a check at 5000 the answer is
  // reused until 7000.
  if (const Uint64 now = SDL_GetTicks64(); now >= nextNetworkCheck_) {
    online_ = HasNetworkAddress();
    nextNetworkCheck_ = now + kNetworkCheckMilliseconds;
  }
  return online_;
}

void SdlHost::Vibrate(int milliseconds) {
  // A negative length would turn into a huge unsigned one.
  if (motor_ && milliseconds > 0) SDL_HapticRumblePlay(motor_.get(), 1, static_cast<Uint32>(milliseconds));
}

bool SdlHost::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void SdlHost::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void SdlHost::ShowKeyboard(bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); }

}  // namespace zarvo
