/*
 * Plays the game at random through a Driver and throws at the first thing it takes for a fault.
 * Play alternates Act, which rolls a number and does one action, with Watch, which brings the
 * report up to date and looks for lost progress and a screen that stands still. Hooks in the log
 * and the driver gather their findings in a MonkeyWatch that they share with the monkey. Each
 * launch needs Launched after it to set the clock and the hooks. All choices draw on one
 * generator, so an added or moved draw changes everything that a seed plays afterwards.
 */
#include "drive/Monkey.h"

#include <array>
#include <filesystem>
#include <mutex>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/catalogue/Database.h"
#include "core/define/Storage.h"
#include "core/profile/ProfileMerge.h"
#include "core/profile/ProfileMgr.h"
#include "core/profile/ProfileStore.h"
#include "drive/Driver.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/KeyValueStore.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace zarvo {
namespace fs = std::filesystem;

// What the engine's own hooks hand to the monkey. They may outlast it, since the driver keeps them.
struct MonkeyWatch {
  std::mutex mutex;  // the log's listener may be called on any thread
  std::vector<std::string> errors;
  std::optional<Profiles> saved;  // the last save before a relaunch, until the new run has loaded it
  // Filled by the frame hook; Watch fails as soon as it finds anything here.
  std::vector<std::string> lost;
  int checks = 0;
};

namespace {

constexpr std::array kLaneKeys = {Key::S, Key::D, Key::F, Key::J, Key::K,
                                  Key::L, Key::W, Key::R, Key::U, Key::O};
constexpr int kFinger = 0;
constexpr std::size_t kRecentActions = 16;
// Further errors are dropped, so the count in the summary stops at 20.
constexpr std::size_t kMostErrors = 20;

// The profile in the store: what a kill cannot take away. The store moves nothing aside for this.
std::optional<Profiles> SavedProfile() {
  // The current profile comes first, and the last good one stands in when it is absent or does not
  // decode. With neither, the relaunch has nothing to compare and adds no check.
  for (const std::string_view key : {Define::KEY_PROFILES, ProfileStore::kLastGoodKey}) {
    if (!KeyValueStore::HasKey(key)) continue;
    try {
      return ProfileStore::Decode(KeyValueStore::GetString(key));
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

// The career as the running game holds it, on the lines of `saved`: the catalogue's records by id, and
// the profile's own counts.
Profiles LoadedProfile(const Profiles& saved) {
  // A field that neither CopyIntoProfile nor the lines below set keeps its saved value, so
  // LostProgress sees no loss in it.
  Profiles loaded = saved;
  CopyIntoProfile(Database::GetCatalogue(), loaded);
  ProfileMgr& profiles = ProfileMgr::Instance();
  loaded.Coin = profiles.Coin();
  loaded.Disc = Database::GetCurrentDisc();
  loaded.Tutorial = profiles.Tutorial();
  loaded.ToursUnlocked = profiles.ToursUnlocked();
  loaded.CostumesUnlocked = profiles.CostumesUnlocked();
  return loaded;
}

template <class Entry>
const Entry* WithId(const std::vector<Entry>& entries, const std::string& id) {
  // The pointer leads into `entries` and holds only as long as that vector is unchanged.
  const auto found = std::ranges::find(entries, id, &Entry::ID);
  return found == entries.end() ? nullptr : &*found;
}

void Fewer(std::vector<std::string>& lost, std::string_view what, int before, int after) {
  if (after < before) lost.push_back(fmt::format("{} went from {} to {}", what, before, after));
}

// Whether `after` owns one that `before` did not: coins may have gone on it.
template <class Entry>
bool Bought(const std::vector<Entry>& before, const std::vector<Entry>& after) {
  return std::ranges::any_of(after, [&](const Entry& has) {
    const Entry* had = WithId(before, has.ID);
    // An entry that `before` lacks counts as not owned then.
    return IsOwned(has.status) && (!had || !IsOwned(had->status));
  });
}

template <class Entry>
void Disowned(std::vector<std::string>& lost, std::string_view what, const std::vector<Entry>& before,
              const std::vector<Entry>& after) {
  for (const Entry& had : before) {
    const Entry* has = WithId(after, had.ID);
    // An entry that has vanished counts as disowned, just like one whose status fell back.
    if (IsOwned(had.status) && (!has || !IsOwned(has->status)))
      lost.push_back(fmt::format("the {} {} is no longer owned", what, had.ID));
  }
}

}  // namespace

std::vector<std::string> LostProgress(const Profiles& before, const Profiles& after) {
  std::vector<std::string> lost;
  const bool bought = Bought(before.costumesStatus, after.costumesStatus) ||
                      Bought(before.costumeItemsStatus, after.costumeItemsStatus) ||
                      Bought(before.smItemsStatus, after.smItemsStatus);
  // The price is not looked at: from 500 coins to 200 is a loss on its own, but passes once any
  // outfit, piece or move is newly owned.
  if (!bought) Fewer(lost, "coins, with nothing bought,", before.Coin, after.Coin);
  Fewer(lost, "discs", before.Disc, after.Disc);
  Fewer(lost, "the tutorial's step", ToInt(before.Tutorial), ToInt(after.Tutorial));
  Fewer(lost, "the tours unlocked", before.ToursUnlocked, after.ToursUnlocked);
  Fewer(lost, "the outfits unlocked", before.CostumesUnlocked, after.CostumesUnlocked);
  for (const ProfileConcertVenues& had : before.concertVenues) {
    const ProfileConcertVenues* has = WithId(after.concertVenues, had.ID);
    if (had.isUnlocked && (!has || !has->isUnlocked))
      lost.push_back(fmt::format("the venue {} is locked again", had.ID));
  }
  for (const ProfileSongDifficulty& had : before.songDifficulty) {
    const ProfileSongDifficulty* has = WithId(after.songDifficulty, had.ID);
    // A missing song is reported once, as there is no record left to compare.
    if (!has) {
      lost.push_back(fmt::format("the song {} is gone", had.ID));
      continue;
    }
    if (had.isUnlocked && !has->isUnlocked)
      lost.push_back(fmt::format("the song {} is locked again", had.ID));
    Fewer(lost, fmt::format("the discs of {}", had.ID), had.dicsCollect, has->dicsCollect);
    Fewer(lost, fmt::format("the best score of {}", had.ID), had.bestScore, has->bestScore);
  }
  Disowned(lost, "outfit", before.costumesStatus, after.costumesStatus);
  Disowned(lost, "piece", before.costumeItemsStatus, after.costumeItemsStatus);
  Disowned(lost, "move", before.smItemsStatus, after.smItemsStatus);
  for (const ProfileAchievement& had : before.achievementList) {
    const auto has = std::ranges::find(after.achievementList, had.mType, &ProfileAchievement::mType);
    for (std::size_t tier = 0; tier < had.isComplete.size(); ++tier) {
      // The test for a missing achievement must come first, since the rest reads through `has`. A
      // tier may go from open to complete or claimed but not back. The arrays are indexed by the
      // tiers of `had.isComplete`, so the others need at least as many.
      const bool kept = has != after.achievementList.end() && has->isComplete[tier] >= had.isComplete[tier] &&
                        has->isClaimed[tier] >= had.isClaimed[tier];
      if (!kept)
        lost.push_back(fmt::format("the achievement {} lost its tier {}", EnumName(had.mType), tier + 1));
    }
  }
  return lost;
}

std::string MonkeyReport::Summary() const {
  return fmt::format(
      "{:.1f} min of game time, {} actions, {} kills, {} quits, {} checks of the loaded profile, {} songs "
      "begun "
      "and {} finished; the views {}; {} errors logged",
      seconds / 60, actions, kills, quits, checks, songs, finished, fmt::join(views, " "), errors.size());
}

Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : driver_(driver), seed_(seed), random_(seed), watch_(std::make_shared<MonkeyWatch>()) {}

Monkey::~Monkey() {
  // The driver may run the frame hook after the monkey has gone. Without a saved profile the hook
  // returns early and compares nothing.
  const std::scoped_lock lock(watch_->mutex);
  watch_->saved.reset();
}

MonkeyReport Monkey::Play(double seconds) {
  Launched();
  // The goal is tested between actions, so a run may pass it: one GoAway alone can last 30 s.
  while (report_.seconds < seconds) {
    Act();
    Watch();
  }
  return report_;
}

// Has to follow every launch, because Driver::Relaunch drops the frame hooks and the new engine
// has its own time. With the view and signature emptied, Watch takes the first screen as a change.
void Monkey::Launched() {
  clock_ = Time::UnscaledNow();
  signature_.clear();
  view_.clear();
  Log::AddListener([watch = watch_](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(watch->mutex);
    if (watch->errors.size() < kMostErrors && std::ranges::find(watch->errors, line) == watch->errors.end())
      watch->errors.emplace_back(line);
  });
  driver_.BeforeEachFrame([watch = watch_](double) {
    const std::scoped_lock lock(watch->mutex);
    const ProfileMgr* profiles = FindInstance<ProfileMgr>();
    // The saved profile waits here until the new run has loaded its own. It is compared before
    // that frame's step and then dropped, so a relaunch is checked once at most.
    if (!watch->saved || !profiles || !profiles->IsLoaded()) return;
    for (std::string& lost : LostProgress(*watch->saved, LoadedProfile(*watch->saved)))
      watch->lost.push_back(std::move(lost));
    watch->saved.reset();
    ++watch->checks;
  });
}

void Monkey::Act() {
  ++report_.actions;
  const bool playing = view_ == "INGAME";
  // One roll serves the whole method, so each limit includes those before it: 0.002 and then 0.003
  // mean 0.2 % kills and 0.1 % quits. The view is the one that Watch last saw.
  const double dice = Uniform(0, 1);
  // Rare ends first, then what fits the screen.
  if (dice < 0.002) return Relaunch(/*kill=*/true);
  if (dice < 0.003) return Relaunch(/*kill=*/false);
  // While the robot plays, the song mostly goes on to its end.
  if (playing && robotPlays_) {
    if (dice < 0.006) return GoAway();
    if (dice < 0.01) return Run("key Escape");
    // Of all rolls, 29 % end as a tap and 70 % as a wait.
    return dice < 0.3 ? TapAnywhere() : Wait(Uniform(0.2, 3));
  }
  if (dice < 0.015) return GoAway();
  // A player who does well in a song mostly goes back to it.
  if (view_ == "PAUSE" && robotPlays_ && dice < 0.8 && Listed("Resume")) return Run("tap Resume");
  if (dice < 0.05) return Run("key Escape");
  if (playing) {
    if (dice < 0.45) return HoldLanes(1 + static_cast<int>(Below(3)));
    if (dice < 0.6) return Drag();
    if (dice < 0.75) return TapAnywhere();
    return Wait(Uniform(0.05, 1));
  }
  // Outside a song, rolls from 0.05 to 0.5 tap a button, which is 45 % of them.
  if (dice < 0.5) return TapButton();
  if (dice < 0.62) return TapAnywhere();
  if (dice < 0.7) return Drag();
  if (dice < 0.74) return HoldLanes(1);
  return Wait(Uniform(0.05, 2));
}

// Called before the action runs, so that the one that fails is last in the report. The time adds
// up all launches: with 100 s in the report, the clock last read at 40 and now at 42.5, it is
// 102.5.
void Monkey::Note(std::string action) {
  if (recent_.size() == kRecentActions) recent_.erase(recent_.begin());
  recent_.push_back(
      fmt::format("{:.1f} {}", report_.seconds + Time::UnscaledNow() - clock_, std::move(action)));
}

void Monkey::Guarded(const std::function<void()>& act) {
  try {
    act();
  } catch (const DriveError& error) {
    // The player may quit by the game's own menu; the device then starts it again.
    if (!Application::IsQuitting()) Fail(error.what());
    // Fail throws, so this is reached only when the game has quit. The caller then goes on with
    // the rest of its action in the new game; TapAnywhere, for one, still lifts its finger.
    Note("the game quits");
    Relaunch(/*kill=*/false);
  } catch (const std::exception& error) {
    Fail(fmt::format("the game threw: {}", error.what()));
  }
}

void Monkey::Run(const std::string& line) {
  Note(line);
  Guarded([&] { driver_.Run(line); });
}

void Monkey::Wait(double seconds) {
  Note(fmt::format("wait {:.2f}", seconds));
  Guarded([&] { driver_.Wait(seconds); });
}

bool Monkey::Listed(std::string_view button) const {
  const nlohmann::json buttons = driver_.Field("buttons");
  return std::ranges::find(buttons, nlohmann::json(button)) != buttons.end();
}

void Monkey::TapButton() {
  const nlohmann::json buttons = driver_.Field("buttons");
  // Below divides by its count, so an empty list must not reach it.
  if (buttons.empty()) return TapAnywhere();
  Run("tap " + buttons[Below(buttons.size())].get<std::string>());
}

void Monkey::TapAnywhere() {
  Run(fmt::format("down {} {:.3f} {:.3f}", kFinger, Uniform(0, 1), Uniform(0, 1)));
  Wait(Uniform(0.02, 0.4));
  Run(fmt::format("up {}", kFinger));
  // One frame at the usual rate, so that the release is played before the next press. Otherwise
  // both could fall between the same two frames.
  Wait(1 / 60.0);
}

void Monkey::Drag() {
  double x = Uniform(0, 1), y = Uniform(0, 1);
  const double dx = Uniform(-0.1, 0.1), dy = Uniform(-0.1, 0.1);
  // From 2 to 11 moves, all by the same step and after the same pause. At the edge the finger
  // stays put: 0.95 with a step of 0.1 gives 1.0, then 1.0 again.
  const int steps = 2 + static_cast<int>(Below(10));
  const double pause = Uniform(1 / 60.0, 0.1);
  Run(fmt::format("down {} {:.3f} {:.3f}", kFinger, x, y));
  for (int step = 0; step < steps; ++step) {
    Wait(pause);
    x = std::clamp(x + dx, 0.0, 1.0);
    y = std::clamp(y + dy, 0.0, 1.0);
    Run(fmt::format("move {} {:.3f} {:.3f}", kFinger, x, y));
  }
  Wait(pause);
  Run(fmt::format("up {}", kFinger));
  Wait(1 / 60.0);
}

void Monkey::HoldLanes(int lanes) {
  std::vector<Key> held;
  // The same key may be drawn twice, so "hold 3 keys" in a report can stand for fewer.
  for (int lane = 0; lane < lanes; ++lane) held.push_back(kLaneKeys[Below(kLaneKeys.size())]);
  Note(fmt::format("hold {} keys", held.size()));
  for (const Key key : held) Global<Input>().PressKey(key);
  Wait(Uniform(0.05, 1.5));
  // A relaunch on the way has a new keyboard, with nothing held.
  for (const Key key : held) Global<Input>().ReleaseKey(key);
  Wait(1 / 60.0);
}

void Monkey::GoAway() {
  Run("background");
  Wait(Uniform(0.5, 30));
  Run("foreground");
}

void Monkey::Relaunch(bool kill) {
  Note(kill ? "kill" : "relaunch");
  // Counted before the driver relaunches, while the old engine's clock can still be read.
  report_.seconds += Time::UnscaledNow() - clock_;
  std::optional<Profiles> saved = SavedProfile();
  // Copied now, since the function given to the driver runs when no engine exists to ask.
  const fs::path data = Global<EngineOptions>().dataFolder;
  // Lies beside the data folder, as "data.before-kill" does beside "data", so that a rename can
  // put it back.
  const fs::path kept = data.string() + ".before-kill";
  if (kill) {
    // What is on the disk now is all that a killed game leaves, whatever it would write on the way out.
    fs::remove_all(kept);
    // The copy needs a source, even when the game has not written anything yet.
    fs::create_directories(data);
    fs::copy(data, kept, fs::copy_options::recursive);
  }
  {
    const std::scoped_lock lock(watch_->mutex);
    watch_->saved = std::move(saved);
  }
  driver_.Relaunch([&] {
    if (!kill) return;
    // Whatever the old run wrote while it shut down goes, and the copy takes its place before the
    // new run reads it. The folder has to be gone first, as a rename does not replace a full one.
    fs::remove_all(data);
    fs::rename(kept, data);
  });
  ++(kill ? report_.kills : report_.quits);
  robotPlays_ = false;
  Launched();
}

void Monkey::Watch() {
  report_.seconds += Time::UnscaledNow() - clock_;
  clock_ = Time::UnscaledNow();
  {
    // Held for this block only: the lines below may step frames, and the frame hook takes the same
    // mutex.
    const std::scoped_lock lock(watch_->mutex);
    report_.errors = watch_->errors;
    report_.checks = watch_->checks;
    if (!watch_->lost.empty()) Fail(fmt::format("progress lost: {}", fmt::join(watch_->lost, "; ")));
  }

  const std::string view = driver_.Field("view").get<std::string>();
  if (view != view_) {
    // Coming back from PAUSE is no new song, so only the way in from LOADING counts.
    if (view == "INGAME" && view_ == "LOADING") {
      ++report_.songs;
      robotPlays_ = Uniform(0, 1) < 0.7;
      // Sent in both cases, so that the game agrees with robotPlays_ whatever the song before had.
      Run(robotPlays_ ? fmt::format("robot touch {:.0f}", Uniform(10, 60)) : "robot off");
    }
    if (view == "RESULT" || view == "REHEARSAL_RESULT") ++report_.finished;
    report_.views.insert(view);
    view_ = view;
  }

  const std::string signature = Signature();
  if (signature != signature_) {
    signature_ = signature;
    // Kept in the report's seconds, which add up over launches, so a relaunch does not upset the
    // difference.
    changedAt_ = report_.seconds;
  } else if (report_.seconds - changedAt_ > kStuckSeconds) {
    ProbeForWayOut();
  }
}

std::string Monkey::Signature() const {
  const nlohmann::json state = driver_.State();
  // The song's time is rounded to whole seconds: 12.3 and 12.4 look alike, but a song that plays
  // on changes the signature about once a second and is no dead end.
  return fmt::format("{} {} {} {} {} {:.0f}", state["view"].dump(), state["performance"].dump(),
                     state["popups"].dump(), state["buttons"].dump(), state["tutorial"].dump(),
                     state["songTime"].get<double>());
}

// Tries the back key, then each button, then nine touches in a grid, and returns at the first
// change. It compares with the signature from before the probe, so a change that comes by itself
// during a wait counts too.
void Monkey::ProbeForWayOut() {
  const std::string stuck = signature_;
  const auto moved = [&] {
    if (Signature() == stuck) return false;
    // Watch has not yet added the time spent probing, so it is added here.
    changedAt_ = report_.seconds + Time::UnscaledNow() - clock_;
    return true;
  };
  Run("key Escape");
  Wait(2);
  if (moved()) return;
  // The list is read once, after the back key; a button that appears later changes the signature
  // and ends the probe.
  for (const auto& name : driver_.Field("buttons")) {
    Run("tap " + name.get<std::string>());
    Wait(2);
    if (moved()) return;
  }
  for (const double x : {0.1, 0.5, 0.9}) {
    for (const double y : {0.1, 0.5, 0.9}) {
      Run(fmt::format("down {} {} {}", kFinger, x, y));
      Wait(0.1);
      Run(fmt::format("up {}", kFinger));
      Wait(1);
      if (moved()) return;
    }
  }
  Fail(fmt::format("a dead end: nothing changed for {:.0f} s, nor by the back key, any button or a touch",
                   kStuckSeconds));
}

void Monkey::Fail(const std::string& why) const {
  nlohmann::json state;
  // A game that is broken may fail to give its state. The report then shows null for it and still
  // tells why and with which seed.
  try {
    state = driver_.State();
  } catch (const std::exception&) {
  }
  throw DriveError(fmt::format(
      "monkey {} at {:.1f} min of game time: {}\n  the state: {}\n  the last actions: {}", seed_,
      (report_.seconds + Time::UnscaledNow() - clock_) / 60, why, state.dump(), fmt::join(recent_, ", ")));
}

double Monkey::Uniform(double from, double to) {
  // The top 53 bits fill a double exactly, so the fraction runs from 0 up to but not including 1.
  // A draw of 2^63 gives 2^52 after the shift and so 0.5, which makes 35 of the range 10 to 60.
  return from + (to - from) * static_cast<double>(random_() >> 11) * 0x1p-53;
}

// Gives 0 to count - 1, so Below(3) is 0, 1 or 2; count must not be 0.
std::size_t Monkey::Below(std::size_t count) { return static_cast<std::size_t>(random_() % count); }

}  // namespace zarvo
