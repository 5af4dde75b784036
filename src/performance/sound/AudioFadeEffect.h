#pragma once

#include "platform/audio/AudioSource.h"

// Linear volume fades over game time, as routines for their user to start. One fade does not cancel
// another: while two run on a source, the one started later has the last word in each frame.
namespace zarvo::AudioFadeEffect {

// The two are the same. They start a source that is stopped, but not one that is paused or has ended.
Routine FadeVolumeIn(Handle<AudioSource> audioSource, float FadeTime, float from, float to);
Routine FadeVolumeOut(Handle<AudioSource> audioSource, float FadeTime, float from, float to);

// Starts the source and brings it up to its own volume.
Routine FadeIn(Handle<AudioSource> audioSource, float FadeTime);
// Brings the source down, stops it and gives it its volume back.
Routine FadeOut(Handle<AudioSource> audioSource, float FadeTime);

inline void SetVolume(AudioSource& source, float value) { source.SetVolume(value); }

}  // namespace zarvo::AudioFadeEffect
