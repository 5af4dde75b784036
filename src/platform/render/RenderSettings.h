#pragma once

namespace zarvo {

// What the quality level decides about drawing; Global<RenderSettings>().
struct RenderSettings {
  // The fraction of the screen's resolution at which a camera draws. Its overlays stay sharp.
  float renderScale = 1;
  // The samples a pixel on a graphics card.
  int samples = 4;
  // Software rendering takes one, unless time does not matter, as for a photograph.
  bool multisampleInSoftware = false;
};

}  // namespace zarvo
