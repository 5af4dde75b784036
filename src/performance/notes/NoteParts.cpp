/*
 * Drives the marker parts attached to a note: the swipe part reads the kind and direction of its
 * parent and switches its arrow objects to match.
 */
#include "performance/notes/NoteParts.h"

#include "performance/notes/Note.h"

namespace zarvo {

// At most one arrow is on: a mighty swipe to the left shows megaSwipeArrow_L alone, and a note
// with no direction shows none.
void SwipeNote::ShowArrow() const {
  const bool mighty = parentNote->type() == Define::NOTE_TYPE::MIGHTY_SWIPE;
  const bool left = parentNote->SwipeRequire() == Define::INPUT_STATUS::SWIPE_LEFT;
  const bool right = parentNote->SwipeRequire() == Define::INPUT_STATUS::SWIPE_RIGHT;
  megaSwipeArrow_L->SetActive(mighty && left);
  megaSwipeArrow_R->SetActive(mighty && right);
  normalSwipeNote_L->SetActive(!mighty && left);
  normalSwipeNote_R->SetActive(!mighty && right);
}

void SwipeNote::Describe(Fields& fields) {
  fields("parentNote", parentNote);
  fields.Required("megaSwipeArrow_L", megaSwipeArrow_L);
  fields.Required("megaSwipeArrow_R", megaSwipeArrow_R);
  fields.Required("normalSwipeNote_L", normalSwipeNote_L);
  fields.Required("normalSwipeNote_R", normalSwipeNote_R);
  fields("rotateAxis", rotateAxis);
  fields("swipeConfigs", swipeConfigs);
}

// The field is not registered as required, and ShowArrow dereferences it without a check, so a
// missing parent is stopped here.
void SwipeNote::Awake() {
  if (!parentNote) throw std::logic_error("parent note must not be null");
}

void DragNote::Describe(Fields& fields) {
  fields("parentNote", parentNote);
  fields("rotateAxis", rotateAxis);
  fields("dragConfigs", dragConfigs);
}

}  // namespace zarvo
