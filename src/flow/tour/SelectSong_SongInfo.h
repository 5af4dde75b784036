#pragma once

#include <functional>
#include <vector>

#include "core/define/Performance.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Text;
class VenueCover;
struct SongDifficulty;
struct SongsInVenues;

// A page of the carousel: one song, with a button and the player's record for each difficulty.
class SelectSong_SongInfo final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("SetCurrentMode", &SelectSong_SongInfo::SetCurrentMode); }
  void OnEnable() override { isPlayTriggered = false; }

  void SetSongData(const SongsInVenues& song, int songIdx);
  // Called when a difficulty has been chosen.
  void RegistryCallback(std::function<void()> callback) { callbackFct = std::move(callback); }
  // Starts that difficulty a moment later. The first press wins.
  void SetCurrentMode(int mode);
  void SetPlayTrigger() { isPlayTriggered = true; }
  // Makes the current mode the game's choice. False, and nothing is chosen, when that mode is locked.
  bool SelectCurrentMode() const;

  Define::GAME_MODE GetCurrentMode() const { return currentMode; }
  const SongsInVenues& GetSongsInVenues() const { return *songData; }
  int GetSongIdxInStadium() const { return songIdxInStadium; }

 private:
  Routine PlayGame(Define::GAME_MODE previousMode);
  void ShowCurrentMode() const;
  void OfferToTutorial() const;

  Handle<VenueCover> venueCover;
  Handle<Text> songTitle;
  Handle<Text> songDuration;
  Handle<SceneObject> goEasyUnlock, goMediumUnlock, goHardUnlock, goHardLock;
  Handle<SceneObject> handTutorialEasy;
  // One for each difficulty.
  std::vector<Handle<SceneObject>> silverDisc, goldDisc, platinumDisc;
  std::vector<Handle<Text>> textNumberBestScore;
  std::vector<Handle<SceneObject>> modeMarks_;  // show what the screen's play button starts

  Define::GAME_MODE currentMode = Define::GAME_MODE::EASY;
  const SongsInVenues* songData = nullptr;
  int songIdxInStadium = 0;
  bool isPlayTriggered = false;
  std::vector<SongDifficulty*> listSongDiff;
  std::function<void()> callbackFct;
};

}  // namespace zarvo
