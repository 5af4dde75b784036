// The stand-in for the publishing SDK, built as a shared library of its own. It sends nothing
// anywhere: events go to `telemetry.jsonl` in the data folder, and only test mode has an advert.

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/outside/Sendrix.h"

namespace {

constexpr int kBanner = 0, kInterstitial = 1, kIncentivized = 2;
constexpr int kNoAdAvailable = 2, kAlreadyShowing = 3;
constexpr int kLandscape = 2;
constexpr int kSupport = 0;
constexpr std::string_view kSupportPage = "support.html";
// A full journal becomes the one older journal that is kept.
constexpr std::uint64_t kLargestJournal = 1 << 20;

// Runs tasks in order on its own thread, and finishes them all before it is destroyed.
class Worker {
 public:
  void Post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
  }

  ~Worker() {
    Post(nullptr);
    thread_.join();
  }

 private:
  std::function<void()> Next() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !tasks_.empty(); });
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
  std::thread thread_{[this] {
    while (const std::function<void()> task = Next()) task();
  }};
};

// The entry points are called from one thread. The worker only reads what is set before it starts.
struct Sdk {
  std::filesystem::path dataFolder;
  void (*showAdvertCard)(std::int32_t) = nullptr;
  void (*lockOrientation)(int) = nullptr;
  void (*restoreOrientation)() = nullptr;
  SendrixListener listener{};
  bool testMode = false;
  std::optional<std::string> advertAt;  // the location of the advert on the screen
  std::optional<Worker> worker;         // between Init and Close
} sdk;

void Post(std::function<void()> task) {
  if (sdk.worker) sdk.worker->Post(std::move(task));
}

void Refuse(std::string location, int reason, int adType) {
  Post([=] { sdk.listener.adWillNotDisplay(location.c_str(), reason, adType); });
}

void AppendToJournal(std::string event) {
  std::erase(event, '\n');
  event += '\n';
  try {
    zarvo::AppendKept({sdk.dataFolder, "telemetry.jsonl"}, event, kLargestJournal, "telemetry.1.jsonl");
  } catch (const zarvo::ContentError&) {
    // The library keeps no log of its own; an event that cannot be written is lost, as if sent.
  }
}

}  // namespace

void Sendrix_Attach(const SendrixHost* host) {
  sdk.dataFolder = host->dataFolder;
  sdk.showAdvertCard = host->showAdvertCard;
}

void Sendrix_ShowAlert(const char* message) { std::fprintf(stderr, "%s\n", message); }

void Sendrix_RegisterLockOrientation(void (*lock)(int)) { sdk.lockOrientation = lock; }

void Sendrix_RegisterRestoreOrientation(void (*restore)()) { sdk.restoreOrientation = restore; }

std::int32_t Sendrix_Init(const char*, const char*, int, std::int32_t enableTestMode, const char*,
                          const SendrixListener* listener, std::int32_t) {
  if (sdk.worker || !sdk.showAdvertCard) return 0;
  sdk.listener = *listener;
  sdk.testMode = enableTestMode != 0;
  sdk.worker.emplace();
  Post(sdk.listener.sdkReady);
  return 1;
}

void Sendrix_Close() {
  sdk.worker.reset();
  sdk.advertAt.reset();
}

void Sendrix_SendEvent(const char* eventJSON) {
  Post([event = std::string(eventJSON)] { AppendToJournal(event); });
}

std::int32_t Sendrix_IsIncentivizedAdAvailable(const char*) {
  return sdk.worker && sdk.testMode && !sdk.advertAt;
}

void Sendrix_ShowIncentivizedAd(const char* location) {
  if (!Sendrix_IsIncentivizedAdAvailable(location)) {
    return Refuse(location, sdk.advertAt ? kAlreadyShowing : kNoAdAvailable, kIncentivized);
  }
  sdk.advertAt = location;
  Post([at = *sdk.advertAt] {
    if (sdk.lockOrientation) sdk.lockOrientation(kLandscape);
    sdk.listener.adWillDisplay(at.c_str(), kIncentivized);
    sdk.showAdvertCard(1);
  });
}

std::int32_t Sendrix_OnBackPressed() {
  if (!sdk.advertAt) return 0;
  Post([at = *sdk.advertAt] {
    sdk.showAdvertCard(0);
    sdk.listener.adReward(at.c_str());
    sdk.listener.adWasClosed(at.c_str(), kIncentivized);
    if (sdk.restoreOrientation) sdk.restoreOrientation();
  });
  sdk.advertAt.reset();
  return 1;
}

void Sendrix_ShowBanner(const char* location, int, int, int) { Refuse(location, kNoAdAvailable, kBanner); }

void Sendrix_ShowInterstitial(const char* location) { Refuse(location, kNoAdAvailable, kInterstitial); }

int Sendrix_GetLinkSize(int category, const char*, const char*) {
  return category == kSupport ? static_cast<int>(kSupportPage.size()) : 0;
}

const char* Sendrix_GetLink(int category, const char*, const char*, char* buffer, int bufferSize) {
  std::snprintf(buffer, static_cast<std::size_t>(std::max(bufferSize, 0)), "%s",
                category == kSupport ? kSupportPage.data() : "");
  return buffer;
}

// With no server, no banner and no other games, these have nothing to do.
void Sendrix_SetUserAge(int) {}
void Sendrix_UseGameVersionInClientID() {}
void Sendrix_SetGameLanguage(int) {}
void Sendrix_Pause() {}
void Sendrix_Resume() {}
void Sendrix_HideBanner() {}
void Sendrix_ShowMoreFreeGames() {}
