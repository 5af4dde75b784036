#pragma once

#include <span>
#include <string_view>

#include "performance/chart/ChartReader.h"

namespace zarvo {

// The current song: its stems and its chart, from the loading of a performance until it is left.
// Without a current song the lists are empty and the times 0.
class GameData {
 public:
  // The caller keeps the song alive for as long as it is current.
  static void SetInfo(SongInfo& info);
  static SongInfo* GetInfo();
  // Forgets the current song and lets go of its clips.
  static void ClearInfo();

  // By stem; the loader fills it before LoadLevel.
  static std::vector<Asset<AudioClip>>& audioClipList();

  // Takes the loaded stems and reads the chart. These two throw ContentError.
  static void LoadLevel(bool unused = false);
  static void ParseCSV(std::string_view chartName);
  static void SelectSong();
  static void ClearBeatInfo();
  static void UnloadSong();
  // A clip's data goes with its last holder.
  static void UnloadAudio(std::vector<Asset<AudioClip>>& clips) { clips.clear(); }

  // Null without a current song.
  static std::vector<BeatInfo>* GetBeatInfo();
  static std::span<const AppearLanesData> GetAppearLanesData();
  static std::span<const Asset<AudioClip>> GetAudioInfo();
  static std::span<const Define::COLORS> GetColorInfo();
  static const CharacterStatuses& GetCharacterStatuses();
  static float GetFirstBeatTime();
  static float GetLastBeatTime();
  // The song's name.
  static std::string_view GetSongInfo();
  static bool IsSong(std::string_view partOfName);

 private:
  struct State {
    SongInfo* info = nullptr;
    DragCounters counters;
    std::vector<Asset<AudioClip>> audioClipList;
    SongInfo noSong;
  };

  static SongInfo& Current();
};

}  // namespace zarvo
