#pragma once

#include <array>
#include <vector>

#include "performance/screens/ScreenRules.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Box;
class Image;
class ParticleSystem;
class Text;

// The screen over a running performance: the score on its way to the three discs, the rock meter,
// which starts the special move when it is full, and a word of praise for good hits.
class ViewInGame final : public Component {
 public:
  // Sets the screen up for a new song.
  void Init();
  void UpdateUI();
  void ShowTextPerfect();
  void ShowTextGreat();
  // Plays every effect once, behind the loading screen.
  void PreloadUIVFX();
  void StopAllUIVFX();
  // The pause button and the back key.
  void OnClickPause();
  // For debugging.
  void SkipTutorial();
  void UpdateSongTimerText(float time);

  // ViewInGameScore.cpp
  void UpdateScore(int score);
  // `progress` is the bar's length in the canvas's units.
  void UpdateScoreBar(float progress);
  void ResetScoreBar();

  // ViewInGameRockMeter.cpp; a `percent` runs from 0 to 1.
  void UpdateRockPoint(float percent);
  void UpdateRockFill(float percent);
  // Also empties the rock points.
  void InitRockFill();
  void SetBlinkIndex(int index);
  void RemoveBlink();
  void OnActiveSpecialMove();
  // Drains the meter to the part of the special move that is left.
  void UpdateFillPercent(float percent);
  void EndSpecialMove();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Disc {
    Handle<Box> container;  // on the bar, anchored by its left side
    Handle<SceneObject> disc;
    Handle<SceneObject> mark;  // stands in for it until it is won
    Handle<ParticleSystem> gain;

    void Show(bool won) const;
    void Describe(Fields& fields);
  };

  // An inactive popup is free.
  struct PraisePool {
    Handle<SceneObject> model;
    std::vector<Handle<SceneObject>> popups;

    SceneObject& Grow(SceneObject& parent, std::string_view key);
    SceneObject& Take(SceneObject& parent, std::string_view key);
  };

  void ShowPraise(SceneObject& popup, std::string_view clip);
  void ShowDebugPanel() const;
  void MeasureScoreBar();
  void RevealDisc(const Disc& disc);
  static bool IsBoardInPlay();
  void ColorSegment(int index, Color color) const;

  Handle<Text> textScore;
  Handle<SceneObject> scoreBarParent;
  Handle<SceneObject> scoreBar;
  Handle<Box> scoreFill;
  Handle<Box> fillEndEffect;
  Handle<Box> gradientBar;  // as wide as the full bar
  std::array<Disc, kDiscCount> discs;
  float barScaleSilver = 0, barScaleGold = 0, barScalePlatinum = 0;

  std::vector<Handle<Image>> rockFills;
  Handle<Image> rockBlink;
  Handle<Animator> rockBarAnim;
  Handle<ParticleSystem> rockBarParticle;
  Handle<ParticleSystem> specialMoveLoop;
  Color rockEmptyColor;
  Color rockFillColor;
  float TIME_BLINK = 0.2f;
  int rockFillIndex = 0;  // the segment that is being filled

  Handle<SceneObject> praiseParent;
  PraisePool listPerfectObject, listGreatObject;

  Handle<SceneObject> btnSkipTutorial;
  Handle<SceneObject> debugPanel;
  Handle<Text> textSongTimer;
  Handle<Text> textCamera;
};

}  // namespace zarvo
