#pragma once

#include "performance/notes/LookTables.h"
#include "platform/render/SpriteRenderer.h"

// What is drawn between and at the points of a chain. Every note carries one of each.
namespace zarvo {

class Note;

struct ChainLook {
  Define::COLORS color;
  Define::NOTE_SPRITE_ID variant;
  Color tint;
};

// The bar from a point to the next, and the links between the points.
class LongNote final : public Component {
 public:
  Handle<Note> parentNote;
  Handle<LongNote> next, prev;
  bool isHead = false;
  bool isTail = false;
  bool touchesNote = false;
  Handle<SceneObject> facingTarget;  // its forward axis is the bar's up

  void Reset();
  // Puts the bar at its note's bar start.
  void Initialize() const;
  void SetLook(const ChainLook& look) const;
  void DrawLine(const LongNote& to);

  void Describe(Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetLength(float length) const;

  ColorDictionary<ConnectingBarDictionaryEntry> spriteList;
  Handle<SpriteRenderer> noteSprite;
  Vec3 direction;
  float distance = 0;
};

// The joint where a bar meets the next point.
class Corner final : public Component {
 public:
  void Reset() const;
  void SetLook(const ChainLook& look) const;
  void Show(bool shown) const { cornerObj->SetActive(shown); }
  // A chain has no joint at its tail.
  void ShowIfNeeded() const;

  void Describe(Fields& fields) override;
  void LateUpdate() override;

 private:
  ColorDictionary<ConnerDictionaryEntry> spriteList;
  Handle<SpriteRenderer> cornerSprite;
  Handle<SceneObject> cornerObj;
  Handle<Note> parentNote;
};

// The cap on a chain's tail.
class TailEnd final : public Component {
 public:
  void Reset();
  void Initialize() const;
  void Show(const ChainLook& look, LongNote* facing);
  void Hide() const;

  void Describe(Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  ColorDictionary<ConnectingBarDictionaryEntry> spriteList;
  Handle<SpriteRenderer> noteSprite;
  Handle<LongNote> prev;
  Vec3 direction;
  Handle<Note> parentNote;
  Handle<SceneObject> facingTarget, end, tailParticle;
};

}  // namespace zarvo
