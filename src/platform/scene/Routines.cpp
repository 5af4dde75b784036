/*
 * Starts, stops and resumes routines on behalf of components. Stopping sets a mark, and Resume
 * removes the marked entries after its walk.
 */
#include "platform/scene/Routines.h"

namespace zarvo {

RoutineId Routines::Start(Component& owner, Routine routine) {
  // The id 0 names no routine, as the first one started gets 1.
  if (!owner.Object().IsActive()) return {};
  // A list keeps this reference good when the routine starts others while it advances.
  Running& running = running_.emplace_back(
      Running{RoutineId{++started_}, &owner, owner.Object().deactivations_, std::move(routine)});
  Advance(running);
  return running.id;
}

// A routine may stop itself, so stopping only marks; Resume frees the frames.
void Routines::Stop(RoutineId id) {
  for (Running& running : running_) running.over |= running.id == id;
}

void Routines::StopAll(const Component& owner) {
  for (Running& running : running_) running.over |= running.owner.Get() == &owner;
}

void Routines::Resume() {
  for (Running& running : running_) {
    // The count also catches an object that was switched off and on again between two calls.
    running.over |= !running.owner || running.owner->Object().IsDoomed() ||
                    running.owner->Object().deactivations_ != running.deactivations;
    if (!running.over) Advance(running);
  }
  running_.remove_if([](const Running& running) { return running.over; });
}

void Routines::Advance(Running& running) {
  try {
    if (running.routine.Advance()) running.over = true;
  } catch (...) {
    // Marked before the error leaves, so that a later Resume does not advance an ended routine.
    running.over = true;
    throw;
  }
}

}  // namespace zarvo
