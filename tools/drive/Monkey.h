#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/profile/Profiles.h"

namespace zarvo {

class Driver;
struct MonkeyWatch;

// What a monkey did in one run.
struct MonkeyReport {
  double seconds = 0;  // of game time, over all launches
  int actions = 0;
  int kills = 0;     // ended with nothing saved on the way out
  int quits = 0;     // ended as the game ends, or by the game's own quit
  int checks = 0;    // relaunches whose loaded profile was compared with the last save
  int songs = 0;     // performances begun
  int finished = 0;  // performances that reached their results
  std::set<std::string> views;
  std::vector<std::string> errors;  // the distinct errors that the game logged

  std::string Summary() const;
};

// A seeded random player on a Driver: taps on the buttons that are there and anywhere, drags, held
// lane keys, the back key, the background, and kills and relaunches on the same data folder. Each
// seed always plays the same game. It throws DriveError at the first fault:
// - the game throws (a quit from its own menu is launched again);
// - a dead end: for kStuckSeconds nothing on screen changes, and then neither the back key, nor any
//   button, nor a touch anywhere changes anything;
// - lost progress: after a relaunch the profile that the game loads is behind the one it had saved.
class Monkey {
 public:
  static constexpr double kStuckSeconds = 180;

  Monkey(Driver& driver, std::uint64_t seed);
  ~Monkey();

  MonkeyReport Play(double seconds);

 private:
  void Launched();
  void Act();
  void Note(std::string action);
  void Guarded(const std::function<void()>& act);
  void Wait(double seconds);
  void Run(const std::string& line);
  bool Listed(std::string_view button) const;
  void TapButton();
  void TapAnywhere();
  void Drag();
  void HoldLanes(int lanes);
  void GoAway();
  void Relaunch(bool kill);
  void Watch();
  void ProbeForWayOut();
  std::string Signature() const;
  [[noreturn]] void Fail(const std::string& why) const;

  double Uniform(double from, double to);
  std::size_t Below(std::size_t count);

  Driver& driver_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  MonkeyReport report_;
  double clock_ = 0;  // the engine's time at the last look
  std::string signature_;
  double changedAt_ = 0;
  std::string view_;
  std::shared_ptr<MonkeyWatch> watch_;
  bool robotPlays_ = false;          // in this performance
  std::vector<std::string> recent_;  // the last actions, for a report
};

// Each way in which `after` is behind `before`: coins, discs, the tutorial's step, what is unlocked or
// owned, records and achievements. Empty when nothing went backwards.
std::vector<std::string> LostProgress(const Profiles& before, const Profiles& after);

}  // namespace zarvo
