#pragma once

#include <cstdint>
#include <string_view>

namespace zarvo {

// The bytes that the pictures loaded on one thread may decode to together, for as long as it lives. A
// scene's build holds one, so that a scene whose pictures would take far more memory than any of the
// game's is refused from their headers, before a pixel is decoded. A picture loaded on a thread that
// holds none has only the cap on its sides.
class PictureBudget {
 public:
  // What one scene's pictures may decode to. Of the game's scenes Base decodes the most, 35.5 MB (its
  // menus' pictures); a venue decodes at most 1.2 MB and CommonVenue 6.0 MB, and the largest bundle,
  // common_texture, holds 1.1 MB of pixels. A single picture at the cap on its sides would take 256 MiB.
  static constexpr std::uint64_t kScene = std::uint64_t{64} << 20;

  explicit PictureBudget(std::uint64_t bytes);
  ~PictureBudget();
  PictureBudget(const PictureBudget&) = delete;
  PictureBudget& operator=(const PictureBudget&) = delete;

  // Counts a picture of `bytes` against the budget that this thread holds, if it holds one. Throws
  // ContentError, naming `file`, when that would go over it; the picture is then not counted.
  static void Charge(std::string_view file, std::uint64_t bytes);

  std::uint64_t Spent() const { return spent_; }

 private:
  PictureBudget* outer_;
  std::uint64_t bytes_;
  std::uint64_t spent_ = 0;
};

}  // namespace zarvo
