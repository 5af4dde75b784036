#pragma once

#include <span>

#include "platform/base/Math.h"

// The arithmetic of the venue map and the song carousel.
namespace zarvo {

// The carousel's page of venue v's song s is kSongsPerVenue * v + s.
inline constexpr int kSongsPerVenue = 2;

// How much of a bar `width` long is filled, when the venues' requirements lie evenly along it.
float DiscBarWidth(std::span<const int> requirements, int discs, float width);

// The page on which the carousel opens for a venue: the one it stood on, if that is the venue's.
constexpr int PageForVenue(int venueIndex, int lastPage) {
  return lastPage / kSongsPerVenue == venueIndex && lastPage >= 0 ? lastPage : venueIndex * kSongsPerVenue;
}

// The page after a swipe that changed the scroll value by `delta`.
constexpr int PageAfterSwipe(int page, int pageCount, float delta) {
  constexpr float DELTA_DISTANCE = 0.001f;
  if (delta >= DELTA_DISTANCE && page < pageCount - 1) return page + 1;
  return delta <= -DELTA_DISTANCE && page > 0 ? page - 1 : page;
}

// A page of the carousel, in units of which BASE_HEIGHT fill the screen's height.
struct PageFit {
  static constexpr float BASE_WIDTH = 1920;
  static constexpr float BASE_HEIGHT = 1080;

  explicit PageFit(Vec2 safeArea);

  Vec2 size;
  float scale = 1;
};

}  // namespace zarvo
