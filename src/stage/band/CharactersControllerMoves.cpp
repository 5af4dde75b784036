// The band's side of a special move: who performs what, and where.

#include "flow/state/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "stage/SongClock.h"
#include "stage/band/CharactersController.h"
#include "stage/band/Members.h"
#include "stage/moves/SpecialMoveTimeline.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

using Member = Define::CHARACTERS;
using Move = Define::SPECIALMOVE_ID_INDEX;

void CharactersController::InitSpecialMove(PlayableDirector* director) {
  // One director is shared by every move of all four members.
  for (const Character* member : characters) {
    for (SpecialMoveTimeline* move : member->sm_timeline) move->Init(director);
  }
}

void CharactersController::SetSpecialMovePoints(std::span<const CharachterSpecialMovePoints> lists) {
  for (const CharachterSpecialMovePoints& list : lists) {
    // smIndex is looked up in the bassist's list whoever the entry is for, so the name test below
    // is what keeps other members' points away from his moves.
    SpecialMoveTimeline* move = MoveOf(*ulvo, list.smIndex);
    if (list.charName == Member::ULVO_PARDEL && move) move->SetSpecialMovePoints(list.points);
  }
}

void CharactersController::ResetCharacterSMIndexTrace() {
  for (CharactersSpecialMoveIndexTrace& trace : chrctsSMidxTrace) trace.ClearPlayed();
}

bool CharactersController::PreSpecialMove() {
  // -1 means that no move is chosen yet. The piano check may fill it in, and may also change
  // currChar; if it is still negative afterwards, a move is drawn for whoever currChar is by then.
  selectIdx = -1;
  ChooseCharacter();
  if (currChar == Member::TAVO_VELMANE) CheckSpecialMoveWithPiano();
  if (selectIdx < 0) SelectSpecialMoveIndex();

  SpecialMoveTimeline* move = MoveOf(*GetCurrentCharacter(), selectIdx);
  skipPreSpecialmove = !move || !move->needToPrepare;
  // US01 travels 5 towards the stair at -10, so the need to prepare depends on where the bassist
  // stands now. At a stage depth of -12 he would reach -7, past the stair, and has to be moved
  // first; at -16 he reaches -11 and has room.
  if (move && move->INDEX == Move::US01) {
    move->needToPrepare = ulvo->LacksRoomForUS01();
    if (move->needToPrepare) skipPreSpecialmove = false;
  }
  // The drummer is never repositioned, whatever his move asks for.
  if (currChar == Member::DORAL_HESK) skipPreSpecialmove = true;
  return skipPreSpecialmove;
}

void CharactersController::CorrectCharacterPosition() {
  // Uses the performer and index left by PreSpecialMove, so it must follow that call.
  if (!skipPreSpecialmove) GetCurrentCharacter()->PreSpecialMove(selectIdx);
}

void CharactersController::SetupSpecialMove(bool facing) {
  for (Character* member : characters) member->SetupSpecialMove(facing);
  spotLight->SetActive(true);
}

bool CharactersController::PlaySpecialMove() {
  AnimationTimelineManager& timelines = *AnimationTimelineManager::Instance();
  if (currChar == Member::TAVO_VELMANE && timelines.IsTavoPlayingPiano(/*force=*/false)) {
    // Puts him back at the place noted when the move was chosen, as CorrectCharacterPosition may
    // have taken him to his mark since.
    tavo->Object().SetLocalPosition(tavoPianoPosition);
  }
  // Fetched through GetTimeline rather than MoveOf, so that US03 is fitted to the venue before it
  // starts.
  SpecialMoveTimeline* move = GetTimeline(currChar, selectIdx);
  if (!move || !move->HasTimeline()) return false;
  timelines.StartSpecialMoveTimeline(*move);
  return true;
}

void CharactersController::PreFreezeMotion() {
  Character& performer = *GetCurrentCharacter();
  performer.PreFreezeMotion();
  // Aimed after the performer's own hook, so the light follows any change of place made there.
  spotLight->LookAt(performer.Object().Position());
}

void CharactersController::EndSpecialMove() {
  for (Character* member : characters) member->StopSpecialMove();
  spotLight->SetActive(false);
  // currChar is kept, so the latest performer can still be asked for after the move.
  isInSpecialMove = false;
}

SpecialMoveTimeline* CharactersController::GetTimeline(Member member, int index) const {
  const Character* character = GetCharacter(member);
  SpecialMoveTimeline* move = character ? MoveOf(*character, index) : nullptr;
  // US03 is set up anew on each lookup, so this call changes the move although the method is
  // const.
  if (move && move->INDEX == Move::US03)
    move->Reinit(Define::VenueVariantOfUS03(Game::Instance().mCurStadiumIndex));
  return move;
}

// Turn about, the busiest member and another who is playing; a new busiest member goes at once.
void CharactersController::ChooseCharacter() {
  // Suppose Kelm is busiest: the first call picks him and marks only him. If Doral is busiest at
  // the next call, he is unmarked and goes at once. If it is still Kelm, the turn passes to an
  // unmarked member who is not idle, all marks are cleared, and the call after that starts again
  // with the busiest.
  currChar = BusiestMember();
  if (std::exchange(willChooseMainCharacter, false)) {
    for (Character* member : characters) member->MarkPlayed(member->charName == currChar);
    return;
  }
  if (!GetCurrentCharacter()->IsPlayed()) return GetCurrentCharacter()->MarkPlayed(true);

  std::vector<Member> others;
  for (Character* member : characters) {
    if (!member->IsPlayed() && member->GetStatus() != Define::CHARACTERS_STATUS::IDLE)
      others.push_back(member->charName);
    // Each mark is cleared only after it has been tested for this member.
    member->MarkPlayed(false);
  }
  Random& random = Global<Random>();
  // With nobody else playing, the pick is among all four, so the busiest member can come up again.
  currChar = others.empty() ? random.Pick(characters)->charName : random.Pick(others);
  willChooseMainCharacter = true;
}

void CharactersController::SelectSpecialMoveIndex() {
  selectIdx = chrctsSMidxTrace[Index(currChar)].Draw(*GetCurrentCharacter());
  LogChoice("");
}

// At the piano the vocalist can only do a piano move, and away from it any other.
void CharactersController::CheckSpecialMoveWithPiano() {
  if (AnimationTimelineManager::Instance()->IsTavoPlayingPiano(/*force=*/true)) {
    tavoPianoPosition = tavo->Object().LocalPosition();
    selectIdx = FirstUnlockedMove(*tavo, /*atPiano=*/true);
    // Without an unlocked piano move the drummer steps in. If he has none either, selectIdx stays
    // negative and PreSpecialMove draws for him.
    if (selectIdx < 0) {
      currChar = Member::DORAL_HESK;
      selectIdx = FirstUnlockedMove(*doral, /*atPiano=*/false);
    }
  } else {
    SelectSpecialMoveIndex();
    if (const SpecialMoveTimeline* move = MoveOf(*tavo, selectIdx); move && move->IsPianoMove()) {
      std::vector<bool>& isPlayed = chrctsSMidxTrace[Index(currChar)].isPlayed;
      // The flags follow the swap: if move 2 was drawn and is a piano move, and move 0 is the
      // first unlocked standing one, flag 2 is cleared, flag 0 is set and selectIdx becomes 0.
      isPlayed[selectIdx] = false;
      if (const int standing = FirstUnlockedMove(*tavo, /*atPiano=*/false); standing >= 0) {
        selectIdx = standing;
        isPlayed[standing] = true;
      }
    }
  }
  LogChoice("(2) ");
}

void CharactersController::LogChoice(std::string_view prefix) const {
  const SpecialMoveTimeline* move = MoveOf(*GetCurrentCharacter(), selectIdx);
  Log::Info("{}Play SM char : {} ; selectIdx : {}", prefix, EnumName(currChar),
            EnumName(move ? move->INDEX : Move::NONE));
}

}  // namespace zarvo
