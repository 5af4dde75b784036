/*
 * Keeps the venue's volume off until the options allow post-processing, then switches it on and
 * passes its bloom to the master volume.
 */
#include "stage/effects/PostFXController.h"

#include "platform/render/Volume.h"
#include "services/graphics/GameOptions.h"

namespace zarvo {

void PostFXController::Describe(Fields& fields) { fields("_postFXVolume", _postFXVolume); }

void PostFXController::Awake() {
  if (_postFXVolume) _postFXVolume->SetEnabled(false);
}

void PostFXController::OnEnable() {
  if (!_postFXVolume || !GameOptions::HasPostProcessing()) return;
  _postFXVolume->SetEnabled(true);

  Volume* master = nullptr;
  WorldRoot().ForEach<Volume>([&master](Volume& volume) {
    // Strictly greater, so among equal priorities the first one visited stays master.
    if (!master || volume.priority > master->priority) master = &volume;
  });
  if (!master->bloom) master->bloom.emplace();
  if (!_postFXVolume->bloom) return;
  master->bloom = _postFXVolume->bloom;
  // Set here because the venue's own bloom may be inactive.
  master->bloom->active = true;
}

}  // namespace zarvo
