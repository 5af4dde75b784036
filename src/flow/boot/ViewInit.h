#pragma once

#include <string>

#include "platform/outside/RemoteValues.h"
#include "platform/scene/Component.h"

namespace zarvo {

class AudioSource;
class Image;

// The splash, behind which the game starts: settings and texts, the age gate, the catalogue and the
// profile, and then the studio. It starts over each time it is shown, as it is after the age gate.
class ViewInit final : public Component {
 public:
  enum class INIT_STATE {
    NONE,
    LOAD_AUDIO,
    INIT_LANGUAGE,
    INIT_TRACKING,
    AGE_GATE,
    INIT_DATA,
    INIT_UI_GRAPH,
    UPDATE_NEW_VERSION,
    LOAD_STUDIO_BAND,
    STUDIO,
    TUTORIAL,
    FINISHED,
  };

  // The least time that the splash and its jingle get, in seconds.
  static constexpr float TIME_DELAY = 3;

  // A state that has nothing to wait for goes on to the next inside the call.
  void SetState(INIT_STATE state);
  INIT_STATE GetState() const { return mState; }

  void ApplyRemoteSettings(RemoteValues::Answer response);
  void OverrideAllRemoteConfig();
  // Whether a newer build is needed: the remote values ask for one, or the career is one's. Shows the
  // update popup when it gives true.
  bool IsUpdateNewVersion() const;
  void UpdateProgress();
  // Fades the jingle out and lets go of it.
  void UnloadInit();

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void LoadAudio();
  void EnterAgeGate();
  void EnterInitData();
  // False while the splash is held.
  bool UpdateInitData();
  void InitProfile();
  void EnterStudio();
  static void SendAttributionEvent();

  Handle<AudioSource> audioSource;  // outside the screen, which the jingle outlasts
  Handle<Image> fillProgressBar;

  INIT_STATE mState = INIT_STATE::NONE;
  float timeControl = 0;
  bool isUpdateProgress = false;
  float percentProgress = 0;
  std::string forceUpdateVersion = "0.0.0";
  bool isNeedToOverrideRemoteConfig = false;
};

}  // namespace zarvo
