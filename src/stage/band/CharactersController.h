#pragma once

#include <array>
#include <span>

#include "core/runtime/Singleton.h"
#include "stage/band/Character.h"
#include "stage/moves/SpecialMoveChoice.h"

namespace zarvo {

class Camera;
class PlayableDirector;
class Ulvo;

struct CharacterPosition {
  Define::CHARACTERS charName = Define::CHARACTERS::UNKNOW;
  Vec3 localPos;
};

// The places where a member may stand for one of his moves at one venue.
struct CharachterSpecialMovePoints {
  Define::CHARACTERS charName = Define::CHARACTERS::UNKNOW;
  int smIndex = 0;
  std::vector<Handle<SceneObject>> points;

  void Describe(Fields& fields);
};

// The band, on a stage or in the studio: passes the performance's news on to the four members, and
// tells the cameras whom to show.
class CharactersController final : public SceneSingleton<CharactersController> {
 public:
  // In the order of Define::CHARACTERS.
  std::array<Handle<Character>, Define::kMemberCount> characters;
  bool needToResetPosition = false;

  // Sets the band up for the venue.
  void Initialize();
  void SetStart();
  void ResetAllAnim();
  void StartSong() { endSong = false; }
  void EndSong(bool resetPosition);
  bool IsEndSong() const { return endSong; }

  void SetStatus(Define::CHARACTERS member, Define::CHARACTERS_STATUS status, Define::ANIM_TYPE animType);
  void SetMissingNote(Define::CHARACTERS member, bool missed);
  void UpdateCharacterLocalPosition(const CharacterPosition& position);
  void StopPlayback();
  void UpdateCustome();
  void UpdateDrumSetInStudio() { doral->UpdateDrumSetInStudio(); }
  void UpdateDrumSetInAP() { doral->UpdateDrumSetInAP(); }
  void PreloadCharacterVFX();
  void StopCharacterVFX(bool immediately);

  // Null for what is no member.
  Character* GetCharacter(Define::CHARACTERS member) const;
  // One who is playing or singing; the vocalist when none is.
  Define::CHARACTERS GetRandomCharacterToFocus() const;
  // Where the member being filmed stands; zero in a shot of the whole band.
  Vec3 GetFocusedCharacterPosition() const;
  // How far the member nearest the middle of the picture is from the camera; 1000 when none is near it.
  float GetCharacterInCenter(const Camera& camera) const;

  // A special move, in the order in which SpecialMoveCameras calls for its steps.
  void InitSpecialMove(PlayableDirector* director);
  void SetSpecialMovePoints(std::span<const CharachterSpecialMovePoints> lists);
  void ResetCharacterSMIndexTrace();
  void StartSpecialMove() { isInSpecialMove = true; }
  // Chooses the performer and his move. True when he can begin where he stands.
  bool PreSpecialMove();
  void CorrectCharacterPosition();
  void SetupSpecialMove(bool facing);
  // False when the move cannot be played.
  bool PlaySpecialMove();
  void PreFreezeMotion();
  void EndSpecialMove();

  bool IsInSpecialMove() const { return isInSpecialMove; }
  // The performer of the running or the latest move.
  Define::CHARACTERS GetCurrentCharacterName() const { return currChar; }
  Character* GetCurrentCharacter() const { return GetCharacter(currChar); }
  // That move of that member, in the form that it takes at this venue; null when he has no such move.
  SpecialMoveTimeline* GetTimeline(Define::CHARACTERS member, int index) const;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void ChooseCharacter();
  void SelectSpecialMoveIndex();
  void CheckSpecialMoveWithPiano();
  void LogChoice(std::string_view prefix) const;

  Handle<Character> kelm, doral, tavo;
  Handle<Ulvo> ulvo;
  Handle<SceneObject> DoralTransform;  // carries the drummer and his kit
  Handle<SceneObject> spotLight;

  std::array<CharactersSpecialMoveIndexTrace, Define::kMemberCount> chrctsSMidxTrace;
  Define::CHARACTERS currChar = Define::CHARACTERS::UNKNOW;
  int selectIdx = -1;
  Vec3 tavoPianoPosition;
  bool willChooseMainCharacter = true;
  bool skipPreSpecialmove = true;
  bool isInSpecialMove = false;
  bool endSong = false;
};

}  // namespace zarvo
