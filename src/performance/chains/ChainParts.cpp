/*
 * Draws what joins the notes of a chain: a bar stretched from one note to the next, a joint where
 * a drag turns, and a piece at the tail. Dress gives all three their sprite and tint, and Face
 * turns the bar and the tail piece along the chain. Their poses are worked out anew in LateUpdate,
 * because the notes move. The joint takes its angles from the bar of its note, so the bar must be
 * drawn first.
 */
#include "performance/chains/ChainParts.h"

#include "performance/notes/Note.h"

namespace zarvo {
namespace {

using Drag = Define::DRAG_DIRECTION;

void Dress(SpriteRenderer& renderer, const ColorDictionary<ConnerDictionaryEntry>& sprites,
           const ChainLook& look) {
  // A variant outside the list of its colour throws here.
  renderer.sprite = sprites[look.color].value.at(Index(look.variant));
  renderer.color = look.tint;
}

// Turns `object` to look at `other`, and gives the way there.
Vec3 Face(SceneObject& object, const SceneObject& other, const SceneObject* facingTarget) {
  // Two objects at the same place give no direction to look in, so the rotation is then left as it
  // was.
  const Vec3 way = other.Position() - object.Position();
  if (way != Vec3(0))
    object.SetRotation(
        LookRotation(way, facingTarget ? facingTarget->Forward() : other.Rotation() * Vec3(0, 1, 0)));
  return way;
}

}  // namespace

void LongNote::Reset() {
  next = prev = nullptr;
  isHead = isTail = touchesNote = false;
  direction = {};
  // Clears the stored distance and flattens the bar in one go.
  SetLength(distance = 0);
  Object().SetLocalRotation({});
  Initialize();
  if (facingTarget) facingTarget->SetActive(true);
}

void LongNote::Initialize() const { Object().SetPosition(parentNote->longNoteOnBehind->Position()); }

void LongNote::SetLook(const ChainLook& look) const { Dress(*noteSprite, spriteList, look); }

void LongNote::DrawLine(const LongNote& to) {
  direction = Face(Object(), to.Object(), facingTarget);
  // The scale of the note applies to the bar as well, so it is divided out: a way of 6 under a
  // note scaled by 2 needs a local length of 3.
  distance = glm::length(direction) / parentNote->Object().LocalScale().z;
  SetLength(distance);
}

void LongNote::SetLength(float length) const {
  Object().SetLocalScale({Vec2(Object().LocalScale()), length});
}

void LongNote::Describe(Fields& fields) {
  fields("parentNote", parentNote);
  fields("facingTarget", facingTarget);
  fields.Required("spriteList", spriteList);
  fields.Required("noteSprite", noteSprite);
}

void LongNote::Awake() {
  // The field is optional in Describe, so a bar without a note is caught here, before LateUpdate
  // would use it.
  if (!parentNote) throw std::logic_error("parent note must not be null");
}

void LongNote::LateUpdate() {
  // Both links are dropped once the next note is dead, so the bar does not stretch after a note
  // that is reused elsewhere.
  if (next && next->parentNote->IsDead()) next = prev = nullptr;
  next ? DrawLine(*next) : SetLength(0);
}

void Corner::Reset() const {
  Object().SetLocalRotation({});
  Object().SetLocalPosition({});
}

void Corner::SetLook(const ChainLook& look) const { Dress(*cornerSprite, spriteList, look); }

void Corner::ShowIfNeeded() const {
  const Note* next = parentNote->Next();
  // In a drag chain of A, B and the tail C, only A shows its joint: B is followed by the tail, and
  // C is the tail. A drag note with no next note shows it too.
  Show(parentNote->IsDragNote && !parentNote->isDragTailNote && !(next && next->isDragTailNote));
}

void Corner::Describe(Fields& fields) {
  fields.Required("parentNote", parentNote);
  fields.Required("spriteList", spriteList);
  fields.Required("cornerSprite", cornerSprite);
  fields.Required("cornerObj", cornerObj);
}

void Corner::LateUpdate() {
  if (!parentNote->IsDragNote) return;
  ShowIfNeeded();
  const Note* next = parentNote->Next();
  if (!next) return;

  // The joint is posed for a turn to the left, and flipped over for the two turns to the right.
  Vec3 angles = parentNote->longNote->Object().LocalEulerAngles();
  // Up then right turns the joint by 180 about z, and left then up sets x to 90. Other turns keep
  // the angles of the bar.
  if (parentNote->MovesUp() && next->dragRequire == Drag::DRAG_RIGHT) angles.z = 180;
  if (parentNote->dragRequire == Drag::DRAG_LEFT && next->MovesUp()) angles.x = 90;
  Object().SetLocalEulerAngles(angles);
  // The joint belongs to this note but sits where the bar of the next one starts, which is the
  // point this bar reaches.
  Object().SetPosition(next->longNote->Object().Position());
}

void TailEnd::Reset() {
  Hide();
  prev = nullptr;
  direction = {};
  Object().SetLocalRotation({});
  Initialize();
  if (facingTarget) facingTarget->SetActive(true);
}

void TailEnd::Initialize() const { Object().SetPosition(parentNote->longNoteOnBehind->Position()); }

void TailEnd::Show(const ChainLook& look, LongNote* facing) {
  prev = facing;
  Dress(*noteSprite, spriteList, look);
  end->SetActive(true);
  tailParticle->SetActive(true);
}

void TailEnd::Hide() const {
  end->SetActive(false);
  tailParticle->SetActive(false);
}

void TailEnd::Describe(Fields& fields) {
  fields("parentNote", parentNote);
  fields("facingTarget", facingTarget);
  fields.Required("spriteList", spriteList);
  fields.Required("noteSprite", noteSprite);
  fields.Required("end", end);
  fields.Required("tailParticle", tailParticle);
}

void TailEnd::Awake() {
  if (!parentNote) throw std::logic_error("parent note must not be null");
}

void TailEnd::LateUpdate() {
  if (!parentNote->isDragTailNote) return;
  // Read again in each frame, as the bar drops its links when the chain breaks. Without a previous
  // bar the piece keeps its last rotation.
  prev = parentNote->longNote->prev;
  if (prev) direction = Face(Object(), prev->Object(), facingTarget);
}

}  // namespace zarvo
