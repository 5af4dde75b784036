// The game's values as the telemetry's dimension ids.

#include "core/catalogue/Database.h"
#include "services/telemetry/PavixModule.h"
#include "services/telemetry/TrackingEventsDescription.h"

namespace zarvo {

// The table is keyed by labels in capitals with underscores for spaces. Only the capitals are made
// here, so the value must bring its own underscores: for a label "Red Hat", "red_hat" is found and
// "red hat" gives 0. The number found is cast as it is, without a check against the enum's names.
Tracking::ItemName PavixModule::GetItemNameTracking(std::string_view value) {
  return static_cast<Tracking::ItemName>(TrackingEventsDescription::ItemId(ToUpper(value)));
}

Tracking::ItemName PavixModule::GetSongNameTrackingBySongDifID(std::string_view songDifficultyID) {
  const SongsInVenues* song = Database::GetSongByDifficultyID(songDifficultyID);
  // The song is null for an id that is not in the database, so its name is read only after this
  // test.
  return GetItemNameTracking(song ? song->songName : "");
}

Tracking::Difficulty PavixModule::GetSongDifficultyTracking(Define::GAME_MODE songDiff) {
  using enum Tracking::Difficulty;
  // Only HARD and MEDIUM are matched; any other mode, including one added later, is reported as
  // easy.
  if (songDiff == Define::GAME_MODE::HARD) return TRACKING_DIFFICULTY_HARD;
  return songDiff == Define::GAME_MODE::MEDIUM ? TRACKING_DIFFICULTY_MEDIUM : TRACKING_DIFFICULTY_EASY;
}

Tracking::GameLanguage PavixModule::GetLanguageTracking(Language value) {
  using enum Tracking::GameLanguage;
  // The position in this table is the number of the Language, so the rows must keep that enum's
  // order and a new language must go in at its own number. There are 14 rows: 2 gives German, 13
  // Turkish, and 14 or more falls back to row 0, English.
  constexpr std::array kByLanguage = {
      TRACKING_GAME_LANGUAGE_ENGLISH,
      TRACKING_GAME_LANGUAGE_FRENCH,
      TRACKING_GAME_LANGUAGE_GERMAN,
      TRACKING_GAME_LANGUAGE_INDONESIAN,
      TRACKING_GAME_LANGUAGE_ITALIAN,
      TRACKING_GAME_LANGUAGE_JAPANESE,
      TRACKING_GAME_LANGUAGE_KOREAN,
      TRACKING_GAME_LANGUAGE_PORTUGUESE,
      TRACKING_GAME_LANGUAGE_RUSSIAN,
      TRACKING_GAME_LANGUAGE_CHINESE,
      TRACKING_GAME_LANGUAGE_SPANISH,
      TRACKING_GAME_LANGUAGE_THAI,
      TRACKING_GAME_LANGUAGE_CHINESE_TRADITIONAL,
      TRACKING_GAME_LANGUAGE_TURKISH,
  };
  return kByLanguage[Index(value) < kByLanguage.size() ? Index(value) : 0];
}

Tracking::TutorialProgress PavixModule::GetTutorialProgressTracking(Define::TUTORIAL value) {
  using enum Define::TUTORIAL;
  using enum Tracking::TutorialProgress;
  // Searched by value, so the order of the rows is free. The names do not always agree, as with
  // VENUE_POPUP and VENUE_POPUP_2 or ARCHIVE_POPUP_1 and BAND_HISTORY_BOOK, so a pair cannot be
  // derived from the step's name.
  constexpr std::pair<Define::TUTORIAL, Tracking::TutorialProgress> kReported[] = {
      {INGAME_POPUP_INTRO, TRACKING_TUTORIAL_PROGRESS_INGAME_POPUP_INTRO},
      {INGAME_TAP, TRACKING_TUTORIAL_PROGRESS_INGAME_TAP},
      {INGAME_TAP_HOLD, TRACKING_TUTORIAL_PROGRESS_INGAME_TAP_HOLD},
      {INGAME_MIGHTY_SWIPE, TRACKING_TUTORIAL_PROGRESS_INGAME_MIGHTY_SWIPE},
      {INGAME_POPUP_NOTE_COLOR, TRACKING_TUTORIAL_PROGRESS_INGAME_POPUP_NOTE_COLOR},
      {RESULT_POPUP_REWARD, TRACKING_TUTORIAL_PROGRESS_RESULT_POPUP_REWARD},
      {STUDIO_POPUP, TRACKING_TUTORIAL_PROGRESS_STUDIO_POPUP},
      {VENUE_POPUP, TRACKING_TUTORIAL_PROGRESS_VENUE_POPUP_2},
      {SONG_POPUP, TRACKING_TUTORIAL_PROGRESS_SONG_POPUP},
      {INGAME_POPUP_SPECIAL_MOVE, TRACKING_TUTORIAL_PROGRESS_INGAME_POPUP_SPECIAL_MOVE},
      {STUDIO_2, TRACKING_TUTORIAL_PROGRESS_STUDIO_2},
      {COSTUME_TAP_PURCHASE, TRACKING_TUTORIAL_PROGRESS_COSTUME_TAP_PURCHASE},
      {CUSTOM_SM_POPUP, TRACKING_TUTORIAL_PROGRESS_CUSTOM_SM_POPUP},
      {ACHIVEMENT_POPUP_1, TRACKING_TUTORIAL_PROGRESS_ACHIEVEMENT_BOARD},
      {ARCHIVE_POPUP_1, TRACKING_TUTORIAL_PROGRESS_BAND_HISTORY_BOOK},
      {INGAME_SWIPE, TRACKING_TUTORIAL_PROGRESS_INGAME_SWIPE},
      {INGAME_DRAG, TRACKING_TUTORIAL_PROGRESS_INGAME_DRAG},
      {STUDIO_REHEARSAL_POPUP, TRACKING_TUTORIAL_PROGRESS_STUDIO_REHEARSAL_POPUP},
  };
  for (const auto& [step, progress] : kReported) {
    if (step == value) return progress;
  }
  // A step without a row ends here, so a new tutorial step is reported as NONE until it is given
  // one.
  return TRACKING_TUTORIAL_PROGRESS_NONE;
}

Tracking::TutorialType PavixModule::GetTutorialTypeTracking(Define::TUTORIAL_TYPE value) {
  using enum Define::TUTORIAL_TYPE;
  using enum Tracking::TutorialType;
  // The two replays are picked out and every other type counts as the normal tutorial.
  if (value == BASIC_TUTORIAL_REPLAY) return TRACKING_TUTORIAL_TYPE_BASIC_TUTORIAL_REPLAY;
  return value == ADVANCED_TUTORIAL_REPLAY ? TRACKING_TUTORIAL_TYPE_ADVANCED_TUTORIAL_REPLAY
                                           : TRACKING_TUTORIAL_TYPE_NORMAL_TUTORIAL;
}

Tracking::Tours PavixModule::GetToursTracking(std::string_view value) {
  const auto venue = std::ranges::find(Define::kVenueIds, ToUpper(value));
  if (venue == Define::kVenueIds.end()) return Tracking::Tours::TRACKING_TOURS_NONE;
  // The id is computed from the venue's place in kVenueIds: the first gives TRACKING_TOURS_CV001
  // and the third that number plus 2. This needs the tour ids to be consecutive and in the same
  // order as kVenueIds.
  return static_cast<Tracking::Tours>(ToInt(Tracking::Tours::TRACKING_TOURS_CV001) +
                                      (venue - Define::kVenueIds.begin()));
}

Tracking::AchievementName PavixModule::GetAchievementNameTracking(Define::ACHIEVEMENT_TYPE value) {
  const int first = ToInt(Tracking::AchievementName::TRACKING_ACHIEVEMENT_NAME_UNLOCK_TOURS);
  const bool known = Index(value) < Index(Define::ACHIEVEMENT_TYPE::ACHIEVEMENT_TYPE_COUNT);
  // Counts on from the first achievement id, so the ids must be consecutive and follow
  // ACHIEVEMENT_TYPE: value 4 gives first + 4. Inserting a type in the middle would shift the ids
  // of those after it. A value at or past the count gives the first id.
  return static_cast<Tracking::AchievementName>(first + (known ? ToInt(value) : 0));
}

}  // namespace zarvo
