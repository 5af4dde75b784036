#include "stage/effects/UpdateVenueProfile.h"

#include "platform/anim/Animator.h"

namespace zarvo {

void UpdateVenueProfile::Describe(Fields& fields) {
  fields("specialMovePoints", specialMovePoints);
  fields("DoralTransform", DoralTransform);
  fields("piano_animator", piano_animator);
}

}  // namespace zarvo
