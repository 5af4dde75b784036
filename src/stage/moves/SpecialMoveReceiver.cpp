/*
 * Passes signals whose text contains "end_specialMove" on to the timeline manager and ignores
 * others.
 */
#include "stage/moves/SpecialMoveReceiver.h"

#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

void SpecialMoveReceiver::ReceiveSignal(std::string_view signal) {
  if (Contains(signal, "end_specialMove")) AnimationTimelineManager::Instance()->EndSpecialMoveTimeline();
}

}  // namespace zarvo
