/*
 * Loads the body, lip and resting-hand timelines of the selected song, arms them with one delay
 * and steps them each frame. Initialize comes first and also moves the members to their starting
 * places; StartTimelinesWithSchedule then begins the count. A timeline that failed to load leaves
 * an empty handle, which the song methods check for. A special move is not owned here: the manager
 * remembers the last one started and steps it after the song's layers.
 */
#include "stage/timelines/AnimationTimelineManager.h"

#include "flow/state/Game.h"
#include "performance/control/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/base/Error.h"
#include "platform/engine/Log.h"
#include "platform/scene/Templates.h"
#include "platform/timeline/PlayableDirector.h"
#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/effects/UpdateVenueProfile.h"
#include "stage/moves/SpecialMoveCameras.h"
#include "stage/moves/SpecialMoveTimeline.h"
#include "stage/timelines/HandIdleAnimationTimeline.h"
#include "stage/timelines/SongTimeline.h"

namespace zarvo {
namespace {

// Destroys the object of `slot` and takes the T of `loaded` in its place.
template <class T>
void Replace(Handle<T>& slot, const SceneObject* loaded) {
  // Clears away the previous song's copy, which would otherwise stay in the scene as a child of
  // this object.
  if (slot) slot->Object().Destroy();
  // A failed load empties the slot, so no handle to the destroyed object is left behind.
  slot = loaded ? loaded->Get<T>() : nullptr;
}

}  // namespace

void AnimationTimelineManager::Initialize() {
  tavoIsPlayingPiano = false;
  Replace(_currentSongTimeline, Load(SongTimelinePath()));
  Replace(_idleTimeline, Load(songTimelinesInResPath + handIdle));

  CharactersController& band = *CharactersController::Instance();
  const UpdateVenueProfile* venue = UpdateVenueProfile::Instance();
  // The members must stand in the order of Define::CHARACTERS, because ScanTracks picks them by
  // Index(member). Without a venue profile the piano is null and its track moves nothing.
  const BandAnimators animators{.members = {kelm_animator, doral_animator, tavo_animator, ulvo_animator},
                                .piano = venue ? venue->piano_animator : nullptr};
  if (_currentSongTimeline) {
    // Init briefly poses the band to read the places and then stops, so the members have to be put
    // there explicitly.
    for (const CharacterPosition& start : _currentSongTimeline->bodyTimeline->Init(nullptr, animators)) {
      band.UpdateCharacterLocalPosition(start);
    }
    _currentSongTimeline->lipTimeline->Init(nullptr, animators);
  }
  if (_idleTimeline) _idleTimeline->Init(nullptr, animators);
  band.InitSpecialMove(nullptr);
}

// All three timelines get the same delay and count it by the same frame times, so they start
// together. Without a song timeline nothing is armed and the band's StartSong is not called.
void AnimationTimelineManager::StartTimelinesWithSchedule(float delay) {
  if (!_currentSongTimeline) return;
  CharactersController& band = *CharactersController::Instance();
  band.StopPlayback();
  _currentSongTimeline->bodyTimeline->StartTimelineWithSchedule(delay);
  _currentSongTimeline->lipTimeline->StartTimelineWithSchedule(delay);
  if (_idleTimeline) _idleTimeline->StartTimelineWithSchedule(delay);
  band.StartSong();
}

void AnimationTimelineManager::EndSong() {
  // A second call does nothing once the band has ended the song.
  if (IsEndSong()) return;
  // A vocalist who was at the piano is put back on his mark while the drummer is shown.
  constexpr float kLookBack = -3;
  constexpr float kDrummerShot = 1;
  // Asked before MyStop, since the answer depends on the director's current time. At 180 seconds,
  // an offset of -3 looks for a piano clip at 177.
  const bool resetPosition = WillTavoPlayPiano(kLookBack);
  MyStop();
  GameManager::Instance().StopAllCameras();
  if (resetPosition) {
    CameraFollowCharacter& follower = *CameraFollowCharacter::Instance();
    follower.isCheatingEndGameCamera = true;
    follower.FollowDoral(kDrummerShot);
  } else {
    NormalCameras::Instance()->PlayEndGameCamera();
  }
  CharactersController::Instance()->EndSong(resetPosition);
}

// Stops the special move along with the song's layers, so no timeline is left posing the band.
void AnimationTimelineManager::MyStop() {
  if (_currentSongTimeline) {
    _currentSongTimeline->bodyTimeline->MyStop();
    _currentSongTimeline->lipTimeline->MyStop();
  }
  if (_idleTimeline) _idleTimeline->MyStop();
  StopSpecialMove();
}

bool AnimationTimelineManager::IsEndSong() const { return CharactersController::Instance()->IsEndSong(); }

double AnimationTimelineManager::GetDurationTimeline() const {
  if (!_currentSongTimeline) return 0;
  const PlayableDirector& director = _currentSongTimeline->bodyTimeline->Director();
  return director.IsLive() ? director.Duration() : 0;
}

// Hands and lips are switched in opposite directions: for a member who stops playing, the resting
// hands are bound and the lips unbound. For the vocalist, Sing calls back into this manager to
// mute or unmute the piano in the body timeline.
void AnimationTimelineManager::UpdateStatus(Define::CHARACTERS member, bool plays) {
  if (!_currentSongTimeline) return;
  if (_idleTimeline) _idleTimeline->PlayInstrument(member, plays);
  _currentSongTimeline->lipTimeline->Sing(member, plays);
}

void AnimationTimelineManager::MuteTrackInBody(Define::CHARACTERS member) {
  if (_currentSongTimeline) _currentSongTimeline->bodyTimeline->MuteTrack(member);
}

void AnimationTimelineManager::UnmuteTrackInBody(Define::CHARACTERS member) {
  if (_currentSongTimeline) _currentSongTimeline->bodyTimeline->UnmuteTrack(member);
}

void AnimationTimelineManager::MutePiano() {
  if (_currentSongTimeline) _currentSongTimeline->bodyTimeline->SetPianoBound(false);
}

void AnimationTimelineManager::UnmutePiano() {
  if (_currentSongTimeline) _currentSongTimeline->bodyTimeline->SetPianoBound(true);
}

bool AnimationTimelineManager::IsTavoPlayingPiano(bool force) {
  // Forcing asks about this very moment and also renews the stored answer.
  return force ? WillTavoPlayPiano(0) : tavoIsPlayingPiano;
}

bool AnimationTimelineManager::WillTavoPlayPiano(float offset) {
  // Any offset overwrites the stored answer, so after EndSong has looked three seconds back,
  // IsTavoPlayingPiano(false) still reports that moment. Without a song timeline the answer
  // becomes false.
  tavoIsPlayingPiano = _currentSongTimeline && _currentSongTimeline->bodyTimeline->WillTavoPlayPiano(offset);
  return tavoIsPlayingPiano;
}

void AnimationTimelineManager::StartSpecialMoveTimeline(SpecialMoveTimeline& move) {
  curr_SM_TimelinePlaying = &move;
  move.StartTimeline();
}

// Needs a move started earlier through StartSpecialMoveTimeline, as does ResumeSpecialMove.
void AnimationTimelineManager::PauseSpecialMove() { curr_SM_TimelinePlaying->MyPause(); }

void AnimationTimelineManager::ResumeSpecialMove() { curr_SM_TimelinePlaying->MyResume(); }

bool AnimationTimelineManager::IsSpecialMoveTimelinePlaying() const {
  return curr_SM_TimelinePlaying && curr_SM_TimelinePlaying->IsPlaying();
}

void AnimationTimelineManager::EndSpecialMoveTimeline() {
  SpecialMoveCameras::Instance()->PostSpecialMove();
  BackToSongAnimation();
}

void AnimationTimelineManager::BackToSongAnimation() {
  // Binds the current character's body track again before the move is stopped, so the song has
  // hold of him when the move lets go.
  UnmuteTrackInBody(CharactersController::Instance()->GetCurrentCharacterName());
  StopSpecialMove();
}

void AnimationTimelineManager::StopSpecialMove() {
  // The handle is empty until the first move and is kept after a stop, so a later MyStop can reach
  // the same move again.
  if (curr_SM_TimelinePlaying) curr_SM_TimelinePlaying->MyStop();
}

void AnimationTimelineManager::Describe(Fields& fields) {
  fields("songTimelinesNames", songTimelinesNames);
  fields("songTimelinesInResPath", songTimelinesInResPath);
  fields("handIdle", handIdle);
  fields.Required("kelm_animator", kelm_animator);
  fields.Required("doral_animator", doral_animator);
  fields.Required("tavo_animator", tavo_animator);
  fields.Required("ulvo_animator", ulvo_animator);
}

void AnimationTimelineManager::Update() {
  // The order of the calls is the order of the layers, from the body upwards. The resting hands
  // are stepped only beside a song timeline, just as they are armed only with one.
  if (_currentSongTimeline) {
    _currentSongTimeline->bodyTimeline->UpdateTimeline();
    if (_idleTimeline) _idleTimeline->UpdateTimeline();
    _currentSongTimeline->lipTimeline->UpdateTimeline();
  }
  if (IsSpecialMoveTimelinePlaying()) curr_SM_TimelinePlaying->UpdateTimeline();
}

std::vector<std::string> AnimationTimelineManager::SongTemplates() const {
  // Must name the same paths that Initialize loads; if the two differ, the templates built
  // beforehand are not the ones it copies.
  return {SongTimelinePath(), songTimelinesInResPath + handIdle};
}

std::string AnimationTimelineManager::SongTimelinePath() const {
  const std::string& song = Game::Instance().GetCurrentSongName();
  // The first listed code contained in the song's name wins, so a code that is part of a longer
  // one has to come after it. With "ABC" in the list, a song named "ABC_LIVE" loads "ABC"; a song
  // that matches no code is looked up by its full name.
  const auto name = std::ranges::find_if(songTimelinesNames,
                                         [&song](const std::string& code) { return Contains(song, code); });
  return songTimelinesInResPath + (name != songTimelinesNames.end() ? *name : song);
}

SceneObject* AnimationTimelineManager::Load(std::string_view path) {
  try {
    SceneObject& copy = Instantiate(LoadTemplate(path), &Object());
    // The copy stands on its own as a child of this object, so the template can be given back at
    // once.
    ReleaseTemplate(path);
    return &copy;
  } catch (const ContentError& error) {
    // Missing content is logged and becomes null, so the song can go on without that timeline.
    Log::Error("{}", error.what());
    return nullptr;
  }
}

}  // namespace zarvo
