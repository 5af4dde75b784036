/*
 * Joins a song's body and lip timelines in one component, whose Describe declares both handles as
 * required fields under their members' names.
 */
#pragma once

#include "stage/timelines/BodyAnimationTimeline.h"
#include "stage/timelines/LipAnimationTimeline.h"

namespace zarvo {

// The root of a song's template.
class SongTimeline final : public Component {
 public:
  Handle<BodyAnimationTimeline> bodyTimeline;
  Handle<LipAnimationTimeline> lipTimeline;

  void Describe(Fields& fields) override {
    fields.Required("bodyTimeline", bodyTimeline);
    fields.Required("lipTimeline", lipTimeline);
  }
};

}  // namespace zarvo
