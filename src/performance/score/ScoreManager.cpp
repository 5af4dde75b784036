/*
 * Keeps the running song's score, streaks and rock meter, and lends out the figures that float up
 * from hits. Init clears the counters and loads the meter size and disc thresholds. For a hit,
 * EventOf packs the current counters into an event that the functions of ScoreRules turn into
 * points, and AddScore or AddRockPointByType applies the result.
 */
#include "performance/score/ScoreManager.h"

#include "core/catalogue/Database.h"
#include "core/catalogue/RemoteSheet.h"
#include "core/define/Sheets.h"
#include "flow/state/Game.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreFigure.h"
#include "performance/sound/SFXManager.h"
#include "platform/engine/Log.h"
#include "platform/scene/Templates.h"

namespace zarvo {
namespace {

using Define::TRIGGER;

// Pointing at the member lets Init read and SetRockMeterConfig write the same rule through one
// table.
struct MeterSize {
  std::string_view id;
  int ScoreRules::*points;
};

// By Define::GAME_MODE.
constexpr MeterSize kMeterSizes[] = {{"ROCK_FULL_EASY", &ScoreRules::ROCK_FULL_EASY},
                                     {"ROCK_FULL_MEDIUM", &ScoreRules::ROCK_FULL_MEDIUM},
                                     {"ROCK_FULL_HARD", &ScoreRules::ROCK_FULL_HARD}};
constexpr int kFiguresInAdvance = 3;

}  // namespace

void ScoreManager::Init() {
  score = combo = streak = streakMiss = streakPerfect = rockPoint = 0;
  // A mode beyond the table leaves rockFull as it was.
  if (const std::size_t mode = Index(Game::Instance().GetGameMode()); mode < std::size(kMeterSizes))
    rockFull = rules.*kMeterSizes[mode].points;
  SetScoreDisc();
}

void ScoreManager::SetScoreDisc() {
  const SongDifficulty* record = Database::GetSongDifficultyByID(Game::Instance().GetSongDifficultyID());
  // Without a record the earlier thresholds stay in force.
  if (!record) return;
  scoreSilver = record->scoreToGainSilver;
  scoreGold = record->scoreToGainGold;
  scorePlatinum = record->scoreToGainPlatinum;
}

void ScoreManager::SetRockMeterConfig(std::string_view remoteConfig) {
  for (const SheetRow& row : ReadRemoteSheet(remoteConfig, Define::ROCKMETER_SHEET)) {
    if (Database::IsEndJson(row)) break;
    const std::string id = row.Text(Define::ROCKMETER_ELEMENT_NAME::ID);
    const MeterSize* size = std::ranges::find(kMeterSizes, id, &MeterSize::id);
    if (size == std::end(kMeterSizes)) continue;

    // An empty meter would be full for the whole song.
    if (const int points = row.Int(Define::ROCKMETER_ELEMENT_NAME::VALUE); points > 0)
      rules.*size->points = points;
    else
      Log::Warning("{}: {} is not above 0", Define::ROCKMETER_SHEET, id);
  }
}

void ScoreManager::AddScore(int points) {
  score += points;
  ++combo;
}

// The counters are taken as they stand at the call, so raising the combo or the perfect streak
// before or after scoring changes the result.
ScoringEvent ScoreManager::EventOf(Define::NOTE_TYPE type, TRIGGER trigger, bool isHoldTick) const {
  return {type, trigger, isHoldTick, combo, streakPerfect, GameManager::Instance().IsStateSpecialMove()};
}

int ScoreManager::GetScoreNote(Define::NOTE_TYPE type, TRIGGER trigger, bool isHoldLongNode) const {
  return ScoreFor(rules, EventOf(type, trigger, isHoldLongNode));
}

void ScoreManager::AddRockPointByType(Define::NOTE_TYPE type, TRIGGER trigger) {
  // Fullness is tested before adding: at 95 of 100, a gain of 10 gives 105, and later gains are
  // ignored.
  if (!IsRockFull()) rockPoint += RockPointsFor(rules, EventOf(type, trigger, /*isHoldTick=*/false));
}

// Also lifts the highest streak held by GameManager, which a lower value leaves alone.
// ResetStreakPerfect can skip this, as 0 raises nothing.
void ScoreManager::SetStreakPerfect(int value) {
  streakPerfect = value;
  GameManager& manager = GameManager::Instance();
  manager.SetHighestPerfect(std::max(manager.GetHighestPerfect(), value));
}

void ScoreManager::CounterStreakPerfect() {
  AddStreakPerfect(1);
  // Cheers at each multiple: with a setting of 10, at 10, 20 and so on. A setting of 0 turns
  // cheering off and must be tested first, since a remainder by zero is undefined.
  if (rules.NUMBER_PERFECT_CHEER != 0 && streakPerfect % rules.NUMBER_PERFECT_CHEER == 0)
    SFXManager::Instance()->PlayRandomCrowdCheer();
}

void ScoreManager::PlayScoreEffect(TRIGGER trigger, Vec3 position, int points) {
  if (trigger == TRIGGER::PERFECT) listPerfectEffect.Take().Float(position, points);
  if (trigger == TRIGGER::GREAT) listGreatEffect.Take().Float(position, points);
}

// The copy goes under the model's own parent, so it sits in the same part of the scene.
ScoreFigure& ScoreManager::FigurePool::Grow() {
  return *figures.emplace_back(&Instantiate(*model, model->Object().Parent()));
}

// An inactive figure is not reserved by being returned; Float must activate it before the next
// Take, or the same one is handed out again. When all are floating the pool grows, and it does not
// shrink.
ScoreFigure& ScoreManager::FigurePool::Take() {
  for (ScoreFigure* figure : figures) {
    if (!figure->Object().IsActiveSelf()) return *figure;
  }
  return Grow();
}

void ScoreManager::Describe(Fields& fields) {
  rules.Describe(fields);
  fields.Required("perfectFigure", listPerfectEffect.model);
  fields.Required("greatFigure", listGreatEffect.model);
}

void ScoreManager::Awake() {
  // A duplicate manager stops here and builds no figures.
  if (!KeepFirstInstance(*this)) return;
  for (int i = 0; i < kFiguresInAdvance; ++i) {
    listPerfectEffect.Grow();
    listGreatEffect.Grow();
  }
}

}  // namespace zarvo
