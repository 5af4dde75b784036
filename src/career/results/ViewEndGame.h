#pragma once

#include <array>
#include <optional>
#include <vector>

#include "career/results/Reward.h"
#include "career/results/SongResult.h"
#include "core/runtime/Timer.h"

namespace zarvo {

class Animator;
class Box;
class TopBarUI;

// The results of a concert: the score climbs past its discs, what they have opened is announced, and the
// coins are counted.
class ViewEndGame final : public Component {
 public:
  enum class END_STATE {
    INIT,
    ANIM_SCORE_DISC,
    INIT_REWARD,
    UNLOCK_ARCHIVE,
    HIDE_POPUP_ARCHIVE,
    UNLOCK_SONG,
    HIDE_POPUP_SONG,
    REWARD_COIN,
    FINISHED,
  };

  // A state that has nothing to wait for goes on to the next inside the call.
  void SetState(END_STATE state);
  END_STATE GetState() const { return mState; }

  void OnNext();
  void OnBackToMainMenu();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // A disc's place on the bar.
  struct Tier {
    Handle<Box> container;  // anchored by its left side
    Handle<SceneObject> disc, mark;
    Handle<ParticleSystem> gain;
    Handle<SceneObject> flightTemplate;

    void Describe(Fields& fields);
    void SetReached(bool reached) const;
  };

  void Init();
  void MakeTiles();
  Reward& MakeTile(std::string_view name, REWARD_TYPE type);
  // These take null for a reward that was not earned.
  void Announce(const Reward* tile, REWARD_TYPE type);
  void UpdateAnnouncement(Reward* tile, END_STATE hide, END_STATE skip);
  bool IsWaitOver();
  void ShowButtons(bool shown) const;
  void OnBackKey();

  // Tallies.cpp
  void TallyScore();
  void UpdateScoreBar(int score);
  void AwardDisc(int tier);
  void TallyCoins();

  Handle<SceneObject> transTitle, btnBackMenu, btnNext;
  Handle<Text> textSubTitle, textScore;
  Handle<TopBarUI> topbarUI;

  Handle<Box> barFill;
  Handle<Box> gradientBar;    // as wide as the full bar
  std::array<Tier, 3> discs;  // silver, gold and platinum
  Handle<Box> discTartgetPos, coinTartgetPos;
  Handle<Animator> discAnim, coinAnim;
  Handle<SceneObject> coinTemplate;
  Handle<SceneObject> flights;  // holds the coins and discs that are in the air

  Handle<SceneObject> objTextReward, RewardContainer;
  Handle<Reward> rewardTemplate;

  END_STATE mState = END_STATE::INIT;
  std::optional<SongResult> result_;
  std::vector<Handle<Reward>> mRewardItemList;
  Handle<Reward> archiveTile_, songTile_, rewardCoinsScript;
  Timer timerControl;
  Timer coinTimer;
};

}  // namespace zarvo
