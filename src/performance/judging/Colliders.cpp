/*
 * Sorts trigger contacts into those with the ring of the note's own lane, which go to that judge,
 * and those with other notes, which go to the root note. Rings of other lanes are ignored.
 */
#include "performance/judging/Colliders.h"

#include "performance/judging/Activator.h"
#include "performance/notes/Note.h"

namespace zarvo {

void ActivatorCollider::Describe(Fields& fields) {
  fields("root", root);
  fields("colliderCool", colliderCool);
}

void ActivatorCollider::Awake() {
  if (!root) throw std::logic_error("root activator must not be null");
}

void NoteCollider::OnTriggerEnter(Collider& other) {
  if (Activator* judge = OwnJudgeOf(other)) {
    // Entering doubles the value up to PERFECT and leaving halves it down to NONE, so two entries
    // below the cap multiply it by four.
    currentPhysic =
        std::min(static_cast<Define::PHYSICS>(ToInt(currentPhysic) * 2), Define::PHYSICS::PERFECT);
    judge->OnActivatorEnter(*this);
  } else if (auto* note = other.Object().Get<NoteCollider>()) {
    root->OnNoteEnter(*note);
  }
}

void NoteCollider::OnTriggerExit(Collider& other) {
  if (Activator* judge = OwnJudgeOf(other)) {
    currentPhysic = std::max(static_cast<Define::PHYSICS>(ToInt(currentPhysic) / 2), Define::PHYSICS::NONE);
    judge->OnActivatorExit(*this);
  } else if (auto* note = other.Object().Get<NoteCollider>()) {
    root->OnNoteExit(*note);
  }
}

Activator* NoteCollider::OwnJudgeOf(const Collider& zone) const {
  const auto* ring = zone.Object().Get<ActivatorCollider>();
  return ring && ring->root->activatorIndex == root->indexCSV ? ring->root.Get() : nullptr;
}

void NoteCollider::Describe(Fields& fields) {
  fields("root", root);
  fields.Required("noteCollider", noteCollider);
  fields("scaleMultiple", scaleMultiple);
}

void NoteCollider::Awake() {
  if (!root) throw std::logic_error("root note must not be null");
  // Scales the radius in place, so running this twice would apply the factor twice.
  noteCollider->radius *= scaleMultiple;
}

}  // namespace zarvo
