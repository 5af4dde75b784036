/*
 * Keeps the current song in one shared state and hands out views of its parts. SetInfo comes
 * first, then the clip list is filled, and LoadLevel copies those clips into the song before
 * reading its chart. Most getters go through Current, which falls back on a blank song when none
 * is set. The chain counters sit in the same state, so their numbers carry over between charts.
 */
#include "performance/chart/GameData.h"

#include "core/define/Tours.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "platform/assets/Resources.h"
#include "platform/base/Strings.h"
#include "platform/engine/Global.h"
#include "stage/cameras/CustomCameras.h"
#include "stage/cameras/ExcludedCamerasManager.h"

namespace zarvo {

void GameData::SetInfo(SongInfo& info) {
  Global<State>().info = &info;
  // SongInfo::Reset keeps the times, so a song chosen again would otherwise show its old last beat
  // until its chart is read.
  info.lastBeatTime = 0;
}

SongInfo* GameData::GetInfo() { return Global<State>().info; }

SongInfo& GameData::Current() { return GetInfo() ? *GetInfo() : Global<State>().noSong; }

void GameData::ClearInfo() {
  // The clips go first, because Current no longer leads to this song once the pointer is null.
  UnloadAudio(Current().audiosClip);
  Global<State>().info = nullptr;
}

std::vector<Asset<AudioClip>>& GameData::audioClipList() { return Global<State>().audioClipList; }

void GameData::LoadLevel(bool /*unused*/) {
  if (auto* scripted = CustomCamerasManager::Instance()) scripted->SetSongName(Current().songName);
  if (auto* excluded = ExcludedCamerasManager::Instance()) {
    excluded->SetStadiumName(Define::VENUE_SCENE.at(Game::Instance().mCurStadiumIndex));
  }
  SelectSong();
  ParseCSV(Current().difficultFile);
}

void GameData::ParseCSV(std::string_view chartName) {
  const AssetFile chart = Resources::Read(std::string("Difficulty/").append(chartName).append(".csv"));
  // The song is replaced only after the whole chart has been read, so a throw here leaves it as it
  // was and adds no tutorial marks.
  ReadChart(chart.name, chart.bytes, Current(), Global<State>().counters);
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  for (const float mark : Current().tutorialMarks) {
    tutorial->listTimeState.push_back(mark);
    tutorial->AddListTimeStateBackup(mark);
  }
}

void GameData::SelectSong() { Current().audiosClip = audioClipList(); }

void GameData::ClearBeatInfo() { Current().beats.clear(); }

void GameData::UnloadSong() {
  if (!Current().audiosClip.empty()) {
    GameManager::Instance().StopAudios();
    GameManager::Instance().ReleaseStems();
    Current().Reset();
  }
  // SelectSong copied the clips, so the loader's list holds them too and must be emptied before
  // their data can go.
  UnloadAudio(audioClipList());
}

std::vector<BeatInfo>* GameData::GetBeatInfo() { return GetInfo() ? &GetInfo()->beats : nullptr; }

// The span points into the song's own vector and goes stale when the chart is read again or the
// song is reset.
std::span<const AppearLanesData> GameData::GetAppearLanesData() { return Current().AppearLanesDataList; }

std::span<const Asset<AudioClip>> GameData::GetAudioInfo() { return Current().audiosClip; }

std::span<const Define::COLORS> GameData::GetColorInfo() { return Current().colors; }

const CharacterStatuses& GameData::GetCharacterStatuses() { return Current().charactersStatus; }

float GameData::GetFirstBeatTime() { return Current().firstBeatTime; }

float GameData::GetLastBeatTime() { return Current().lastBeatTime; }

std::string_view GameData::GetSongInfo() { return Current().songName; }

bool GameData::IsSong(std::string_view partOfName) { return Contains(GetSongInfo(), partOfName); }

}  // namespace zarvo
