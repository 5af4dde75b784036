#pragma once

#include <functional>

#include "performance/chart/BeatData.h"
#include "performance/judging/Colliders.h"
#include "performance/notes/LookTables.h"

namespace zarvo {

class Activator;
class Corner;
class InterpolatedTransform;
class LongNote;
class MeshRenderer;
class ParticleSystem;
class SwipeNote;
class TailEnd;

// What a note takes from its chart, and a clone from its source.
struct NoteScript {
  int ID = -1;
  Define::NOTE_TYPE m_type = Define::NOTE_TYPE::NONE;
  float startTime = 0;  // the song time at which it is due at its ring
  int indexAudio = -1;  // the stem whose clock moves it
  int indexCSV = -1;    // the lane that it is on
  int originalIndexCSV = -1;
  Define::LANE_ON_SIDE isOnSide = Define::LANE_ON_SIDE::NONE;
  Define::COLORS originalColor = Define::COLORS::NONE;
  bool isDualNotes = false;
  bool isFirstNote = false;

  Define::INPUT_STATUS swipeRequire = Define::INPUT_STATUS::NONE;
  bool swipeAnyPlane = false;
  bool forcedDirection = false;
  int comboNotesKey = -1;
  int linkToAppearLanes = -1;

  Define::DRAG_DIRECTION dragRequire = Define::DRAG_DIRECTION::NONE;
  bool IsDragNote = false;
  bool IsLongNote = false;
  bool isDragHeadNote = false;
  bool isDragTailNote = false;
  int dragNotesGroup = 0;
  int dragNotesKey = 0;
  float dragNoteLenght = 0;
};

// What the judges have made of a note so far.
struct NoteVerdict {
  Define::TRIGGER trigger = Define::TRIGGER::NONE;
  bool isInputValid = false;  // it is inside its hit window
  bool isAvailable = true;    // it can still be judged
  bool isMissed = false;
  bool isCounter = false;  // its hint has been given
  bool isInCollisionAndHolding = false;
  bool wasDragHeadNotePressed = false;
  bool IsInAutoCollect = false;
  std::function<void(Note&)> stopVfx;  // runs when it is let go
};

// A pooled note on its way down a lane. Note.cpp has its life and travel, NoteLooks.cpp what it
// shows, and chains/NoteChain.cpp its place in a hold or a drag.
class Note final : public Component,
                   public NoteScript,
                   public NoteVerdict,
                   public INoteCollider<NoteCollider> {
 public:
  // Seconds from where it spawned to its ring.
  float duration = 0;
  Handle<Activator> target;
  Handle<LongNote> longNote;
  Handle<SceneObject> longNoteOnBehind;  // where its bar starts

  // Life. A note that is killed stays until late in the frame.
  void Reset();
  void Spawn(const BeatData& beat, const BeatInfo& column, float dueTime, double beatPosition, int lane);
  void SpawnAsCloneOf(const Note& source, int lane);
  void MyKill();
  bool IsDead() const { return forceDestroy; }

  // Travel. Calculate takes where it is now as its start.
  void Calculate();
  // Restarts the smoothing after it was moved by hand.
  void CalculatePosition() const;
  void MoveToDepth(float z) const;
  float Depth() const { return Object().Position().z; }
  // The song time that it has travelled.
  double GetPositionInTime() const;
  // It stands on its ring while it is held, and moves on from there.
  void Hold();
  void Release();
  bool IsHolding() const { return isHolding; }

  // On the screen, through the play field's camera.
  Vec3 GetCenterPos();
  float GetRadius();

  // Chain.
  Note* Previous() const;
  Note* Next() const;
  // A point of a chain other than its head.
  bool FollowsHead() const { return IsDragNote && !isDragHeadNote; }
  bool MovesUp() const { return dragRequire == Define::DRAG_DIRECTION::DRAG_UP; }
  void SetHead(bool isHead);
  void ResetAndDestroyMe(bool success, bool unlink) { ResetAndDestroyNote(*this, success, unlink); }
  static void ResetAndDestroyNote(Note& note, bool success, bool unlink);
  // These go head first, up to and with this point, or only up to it.
  void ResetAndDestroyAllFamily(bool success);
  void ResetAndDestroyPrevious(bool success);

  // Looks.
  Define::NOTE_TYPE type() const { return m_type; }
  Define::COLORS GetColor() const { return color; }
  Define::COLORS GetOriginalColor() const { return originalColor; }
  Define::INPUT_STATUS SwipeRequire() const { return swipeRequire; }
  void SetSwipeRequire(Define::INPUT_STATUS direction);
  // GRAY shows it muted.
  void ChangeNoteColor(Define::COLORS shown);
  void UpdateMaterial(Define::COLORS shown) const;
  // Shows the parts that suit its place in its chain.
  void InitializeStatus() const;
  void Change3dNote() const;
  void SetActiveDualAnim(bool on) const;
  void SetEnableSpecialMoveVFX(bool on);
  void ChangeElectricMaterial(bool special) const;

  void OnNoteEnter(NoteCollider& other) override;
  void OnNoteExit(NoteCollider& other) override;

  void Describe(Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  using Arrows = std::vector<Handle<MeshRenderer>>;

  void ComeToLife(Define::COLORS shown);
  void DescribeLooks(Fields& fields);
  Color Tint(Define::COLORS shown) const;

  double startBeatTime = 0;
  double holdingTime = 0;
  double startHoldSongTime = 0;
  float startZPosition = 0;
  float endZPosition = 0;
  bool isHolding = false;
  bool forceDestroy = false;
  Handle<InterpolatedTransform> interpolatedTransform;

  Vec3 centerPos;
  float radius = 0;
  Handle<SceneObject> borderPoint;
  Handle<NoteCollider> physicNote;

  Handle<Corner> cornerLine;
  Handle<TailEnd> tailEnd;

  Define::COLORS color = Define::COLORS::NONE;
  bool isInSpecialMove = false;
  ColorDictionary<NoteMaterialDictionaryEntry> materialList;
  Handle<SceneObject> note3D, styleNormal, styleArrow, glowCircle4DualNote;
  Handle<SceneObject> holdFrame_, dragFrame_;  // they tell a chain's head from a tap
  Handle<MeshRenderer> note3D_meshRenderer;
  Handle<SwipeNote> swipeNote_;
  Arrows arrMegaArrowLeft, arrMegaArrowRight, arrNoteArrowLeft, arrNoteArrowRight;
  Asset<Material> swipeNormalMaterial, swipeSpecialMaterial;
  Handle<ParticleSystem> normalParticleGlow, endParticleGlow;
  std::array<Handle<ParticleSystem>, 2> specialMoveParticleList;  // while it lasts, and as it ends
};

}  // namespace zarvo
