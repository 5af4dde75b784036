/*
 * Lets a script choose how the robot plays, and shows the state of the performance as fields. The
 * line only sets the style; the hook before each frame does the playing.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Robot.h"
#include "drive/lines/Lines.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"

namespace zarvo {
namespace {

Robot::Style ReadStyle(Words& words) {
  const std::string_view hands = words.Next();
  if (hands == "off") return {};
  if (hands != "touch" && hands != "keys") throw DriveError("the robot is off or plays by touch or keys");
  // Initializers run in order, so the spread is read before the lateness. Both come in
  // milliseconds: "touch 20 5" gives 0.02 and 0.005.
  return {.hands = hands == "touch" ? Robot::Hands::Touch : Robot::Hands::Keys,
          .spread = words.Number() / 1000,
          .lateness = words.Empty() ? 0 : words.Number() / 1000};
}

}  // namespace

void AddPerformanceLines(Driver& driver) {
  // The line and the hook share this one robot, which lives as long as either of them.
  const auto robot = std::make_shared<Robot>(Global<EngineOptions>().seed);
  driver.AddLine("robot", [robot](Words& words) { robot->SetStyle(ReadStyle(words)); });
  driver.BeforeEachFrame([robot](double seconds) { robot->Act(seconds); });

  driver.AddField("performance", [] { return EnumName(GameManager::Instance().GetState()); });
  driver.AddField("songTime", [] { return GameManager::Instance().currentTime; });
  driver.AddField("score", [] { return ScoreManager::Instance()->GetScore(); });
  driver.AddField("misses", [] { return GameManager::Instance().listTimeMissNote.size(); });
}

}  // namespace zarvo
