/*
 * Decides when the crowd cheers or boos, and puts its clips on the one-shot source in a fixed
 * rotation. PlayRandomCrowdCheer restarts cheerTimer, and boos are refused until that has run out.
 * AddMistakes counts towards a boo; rehearsals and the early tutorial have none.
 */
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"

namespace zarvo {
namespace {

using Define::SFX;

constexpr std::array ARRAY_CROWD_BOO = {SFX::CROWD_BOO_01, SFX::CROWD_BOO_02, SFX::CROWD_BOO_03};
constexpr std::array ARRAY_CROWD_CHEER = {SFX::CROWD_CHEER_01, SFX::CROWD_CHEER_02, SFX::CROWD_CHEER_03};

bool IsRehearsal() { return Game::Instance().GetIngameMode() == Define::INGAME_MODE::REHEARSAL; }

// Nobody is booed at his first concert.
bool MayBoo() { return !IsRehearsal() && TutorialManager::Tutorial() >= Define::TUTORIAL::STUDIO_1; }

}  // namespace

void SFXManager::PlayRandomCrowdCheer() {
  if (IsSFXCrowdPlaying() || IsRehearsal()) return;
  PlayNextCheer();
  cheerTimer.SetDuration(TIME_WASTE_CHEER);
}

void SFXManager::FadeInCrowdCheer(float duration) {
  asSFX->Stop();
  asSFX->SetVolume(0);
  PlayNextCheer();
  const float volume = ProfileMgr::Instance().SoundEffects();
  Animate(duration, [this, volume](float t) { asSFX->SetVolume(volume * t); });
}

void SFXManager::PlayOutRandomCrowdBoo() {
  if (!MayBoo() || !cheerTimer.IsDone() || (IsSFXCrowdPlaying() && IsClipCrowdBoo())) return;
  // There may be no performance at all, so the instance is asked about before it is used.
  if (GameManager::HasInstance() && GameManager::Instance().IsStateSpecialMove()) return;
  PlayOnOneShotSource(ClipOf(ARRAY_CROWD_BOO[indexCrowdBoo]));
  indexCrowdBoo = (indexCrowdBoo + 1) % ARRAY_CROWD_BOO.size();
}

bool SFXManager::IsClipCrowdBoo() const {
  // ClipOf gives null for a key without a clip; testing the source's clip first keeps an empty
  // source from matching that.
  return asSFX->Clip() &&
         std::ranges::any_of(ARRAY_CROWD_BOO, [this](SFX boo) { return ClipOf(boo) == asSFX->Clip(); });
}

void SFXManager::AddMistakes() {
  if (!MayBoo() || Game::Instance().GetGameMode() != Define::GAME_MODE::HARD) return;
  // With MAX_MISTAKE at 6, five mistakes only count, and the sixth clears the count and asks for a
  // boo, which may still be refused.
  if (++mistakesNumber != MAX_MISTAKE) return;
  ResetMistakes();
  PlayOutRandomCrowdBoo();
}

Asset<AudioClip> SFXManager::ClipOf(SFX key) const {
  const auto found = dicSfx.find(key);
  return found != dicSfx.end() ? found->second : nullptr;
}

void SFXManager::PlayNextCheer() {
  PlayOnOneShotSource(ClipOf(ARRAY_CROWD_CHEER[indexCrowdCheer]));
  indexCrowdCheer = (indexCrowdCheer + 1) % ARRAY_CROWD_CHEER.size();
}

}  // namespace zarvo
