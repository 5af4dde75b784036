#include "drive/Robot.h"

#include <numbers>
#include <span>

#include "performance/control/GameManager.h"
#include "performance/input/GameInput.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/notes/Note.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/engine/Random.h"

namespace zarvo {
namespace {

using Define::INPUT_STATUS;

constexpr int kLanesPerHalf = kLaneCount / 2;
// Above the fingers of a script and of its taps.
constexpr int kFirstFinger = 200;
// A flick goes down, moves and lifts, one a frame.
constexpr int kFlickFrames = 3;

Key KeyOf(int lane) { return ActivatorsManager::Instance().OfLane(lane).Object().Get<GameInput>()->key; }

Vec2 RingOf(int lane) {
  return Vec2(ActivatorsManager::Instance().OfLane(lane).GetCenterPos()) / Screen::Size();
}

Vec2 WayOf(INPUT_STATUS swipe) {
  const auto is = [swipe](INPUT_STATUS direction) { return swipe == direction ? 1.0f : 0.0f; };
  return {is(INPUT_STATUS::SWIPE_RIGHT) - is(INPUT_STATUS::SWIPE_LEFT),
          is(INPUT_STATUS::SWIPE_UP) - is(INPUT_STATUS::SWIPE_DOWN)};
}

// A press for a chain may take a late tap instead. The lane then judges nothing, not even a miss, until the
// thumb gives up.
bool IsLost(const Note& point) {
  constexpr double kPatience = 0.5;
  const double overdue = GameManager::Instance().GetSongPosition(point.indexAudio) - point.startTime;
  return point.isMissed || (!point.isInCollisionAndHolding && overdue > kPatience);
}

}  // namespace

Robot::Robot(std::uint64_t seed) : seed_(seed) {
  for (int lane = 0; lane < kLaneCount; ++lane) lanes_[lane].finger = kFirstFinger + lane;
}

void Robot::SetStyle(Style style) {
  LiftAll();
  style_ = style;
}

void Robot::Act(double seconds) {
  if (style_.hands == Hands::Off || !GameManager::HasInstance()) return;
  const GameManager& manager = GameManager::Instance();
  if (manager.GetState() == Define::GAME_STATE::INTRO) {
    halves_ = {};
    lostChains_.clear();
    for (Lane& lane : lanes_) lane.triedNote = -1;
  }
  // It keeps its fingers off the menus.
  if (!manager.IsBeingPlayed()) return LiftAll();

  frameSeconds_ = seconds;
  const std::array resting = {FollowChain(0), FollowChain(1)};
  for (int lane = 0; lane < kLaneCount; ++lane) PlayLane(lane, resting[lane / kLanesPerHalf] == lane);
  PlaySwipes();
}

// The same for a note whenever it is asked.
double Robot::ErrorFor(const Note& note) const {
  Random random(Random(seed_).Bits() + static_cast<std::uint64_t>(note.ID));
  const double size = std::sqrt(-2 * std::log(1 - random.Value()));
  return style_.lateness + style_.spread * size * std::cos(2 * std::numbers::pi * random.Value());
}

bool Robot::IsDue(const Note& note, int framesAhead) const {
  // It takes the nearest frame, and does not expect a stall to come twice.
  const double laterFrame = std::min(frameSeconds_, 1.0 / 30);
  const double reach = frameSeconds_ + (framesAhead - 0.5) * laterFrame;
  return note.startTime + ErrorFor(note) <= GameManager::Instance().GetSongPosition(note.indexAudio) + reach;
}

// A well-timed try is repeated: a swipe of the other hand can keep the lane from hearing it.
bool Robot::MayTry(const Note& note, int triedNote) const {
  constexpr double kWellTimed = 0.05;
  return note.ID != triedNote || std::abs(ErrorFor(note)) < kWellTimed;
}

const Note* Robot::NextSingle(int lane, bool swipe) {
  for (const Note* note : GameManager::Instance().noteList[lane]) {
    const bool isSwipe = note->SwipeRequire() != INPUT_STATUS::NONE;
    if (!note->IsDragNote && isSwipe == swipe && note->isAvailable && !note->isMissed) return note;
  }
  return nullptr;
}

const Note* Robot::FirstChainPoint(int half) {
  const auto order = [](const Note* point) {
    return std::pair(point->startTime, std::abs(point->dragNotesKey));
  };
  const Note* first = nullptr;
  for (const auto& lane :
       std::span(GameManager::Instance().noteList).subspan(half * kLanesPerHalf, kLanesPerHalf)) {
    for (const Note* point : lane) {
      if (!point->IsDragNote || std::ranges::count(lostChains_, point->dragNotesGroup) > 0) continue;
      if (IsLost(*point)) {
        lostChains_.push_back(point->dragNotesGroup);
      } else if (!first || order(point) < order(first)) {
        first = point;
      }
    }
  }
  return first;
}

// The game removes the points of a chain as they are played, so the thumb belongs on the first one left.
int Robot::FollowChain(int half) {
  Half& hand = halves_[half];
  const Note* point = FirstChainPoint(half);
  if (!point || !(point->FollowsHead() || point->isInCollisionAndHolding || IsDue(*point, 1))) return -1;

  if (hand.chain == point->dragNotesGroup && hand.chainLane != point->indexCSV)
    Slide(hand.chainLane, point->indexCSV);
  hand.chain = point->dragNotesGroup;
  return hand.chainLane = point->indexCSV;
}

void Robot::PlayLane(int lane, bool mustRest) {
  if (mustRest != lanes_[lane].isDown) return mustRest ? Press(lane) : Lift(lane);
  const Note* tap = mustRest ? nullptr : NextSingle(lane, /*swipe=*/false);
  if (!tap || !IsDue(*tap, 1) || !MayTry(*tap, lanes_[lane].triedNote)) return;
  lanes_[lane].triedNote = tap->ID;
  Press(lane);
}

void Robot::PlaySwipes() {
  for (Half& hand : halves_) hand.flickFramesLeft = std::max(hand.flickFramesLeft - 1, 0);

  // The game hears only one of two swipes that go the same way in one frame.
  INPUT_STATUS begun = INPUT_STATUS::NONE;
  for (int lane = 0; lane < kLaneCount; ++lane) {
    Half& hand = halves_[lane / kLanesPerHalf];
    const Note* swipe = NextSingle(lane, /*swipe=*/true);
    if (!swipe || hand.flickFramesLeft > 0 || swipe->SwipeRequire() == begun) continue;
    if (!IsDue(*swipe, 2) || !MayTry(*swipe, hand.triedNote)) continue;

    hand.triedNote = swipe->ID;
    hand.flickFramesLeft = kFlickFrames;
    Flick(lane / kLanesPerHalf, begun = swipe->SwipeRequire());
  }
}

void Robot::Press(int lane) {
  lanes_[lane].isDown = true;
  Input& input = Global<Input>();
  style_.hands == Hands::Keys ? input.PressKey(KeyOf(lane))
                              : input.PressFinger(lanes_[lane].finger, RingOf(lane));
}

void Robot::Lift(int lane) {
  if (!std::exchange(lanes_[lane].isDown, false)) return;
  Input& input = Global<Input>();
  style_.hands == Hands::Keys ? input.ReleaseKey(KeyOf(lane)) : input.ReleaseFinger(lanes_[lane].finger);
}

// On the keyboard, one key is simply let go and the other pressed.
void Robot::Slide(int from, int to) {
  if (style_.hands != Hands::Touch || !lanes_[from].isDown || lanes_[to].isDown) return;
  std::swap(lanes_[from].finger, lanes_[to].finger);
  std::swap(lanes_[from].isDown, lanes_[to].isDown);
  Global<Input>().MoveFinger(lanes_[to].finger, RingOf(to));
}

void Robot::Flick(int half, INPUT_STATUS direction) const {
  Input& input = Global<Input>();
  if (style_.hands == Hands::Keys) {
    constexpr Key kFlickKeys[2][2] = {{Key::W, Key::R}, {Key::U, Key::O}};
    const Key key = kFlickKeys[half][direction == INPUT_STATUS::SWIPE_RIGHT];
    input.PressKey(key);
    return input.ReleaseKey(key);
  }
  // Beside the board, so that going down taps no lane.
  const Vec2 start(half == 0 ? 0.2f : 0.8f, 0.65f);
  const int finger = kFirstFinger + kLaneCount + half;
  input.PressFinger(finger, start);
  input.MoveFinger(finger, start + 0.05f * WayOf(direction));
  input.ReleaseFinger(finger);
}

void Robot::LiftAll() {
  for (int lane = 0; lane < kLaneCount; ++lane) Lift(lane);
}

}  // namespace zarvo
