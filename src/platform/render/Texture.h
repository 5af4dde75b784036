#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"

namespace zarvo {

// A picture in memory, always owned by a shared_ptr. It reaches the graphics card when it is first
// drawn. Rows run from the bottom up, so (0, 0) is its bottom-left corner as on the screen.
//
// One loaded on the main thread knows its size at once, and its pixels are decoded by the engine's
// workers; whoever asks for them first waits for them, or decodes them himself.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Rgba colours are premultiplied by their opacity. Gray has one byte a pixel, read as red.
  enum class Format { Rgba, Gray };

  static constexpr std::string_view kExtension = ".png";
  static constexpr int kLargestSide = 8192;
  static std::shared_ptr<Texture> Load(AssetFile file);

  // All zeros.
  Texture(int width, int height, Format format = Format::Rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  Format GetFormat() const { return format_; }
  // Empty for a RenderTexture.
  const std::vector<std::uint8_t>& Pixels() const {
    AwaitPixels();
    return pixels_;
  }
  // As stored, so premultiplied.
  Color Pixel(int x, int y) const;
  // Known only of a loaded picture.
  bool IsOpaque() const {
    AwaitPixels();
    return opaque_;
  }

  // For a picture that changes, such as a video: what is written here is uploaded at the next draw.
  std::uint8_t* Edit();
  unsigned Revision() const { return revision_; }

  std::string ToPng() const;

 protected:
  Texture() = default;

  int width_ = 1;
  int height_ = 1;

 private:
  // What a loaded picture's decoding shares with the worker that may run it.
  struct Decoding {
    AssetFile file;
    std::atomic<bool> claimed = false;
    std::atomic<bool> done = false;
  };

  void AwaitPixels() const {
    if (decoding_ && !decoding_->done.load(std::memory_order_acquire)) [[unlikely]]
      FinishDecoding();
  }
  void FinishDecoding() const;
  // Decodes the file unless another thread has begun to.
  void TryDecode();

  // Set for a loaded picture whose pixels may come later.
  std::shared_ptr<Decoding> decoding_;
  Format format_ = Format::Rgba;
  std::vector<std::uint8_t> pixels_;
  unsigned revision_ = 0;
  bool opaque_ = false;
};

// A picture that a camera draws into. As a resource it is a file such as {"size": [512, 512]}, and
// all who name that file share it.
class RenderTexture : public Texture {
 public:
  static constexpr std::string_view kExtension = ".json";
  static std::shared_ptr<RenderTexture> Load(AssetFile file);

  RenderTexture(int width, int height);
};

}  // namespace zarvo
