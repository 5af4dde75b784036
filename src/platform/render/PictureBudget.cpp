#include "platform/render/PictureBudget.h"

#include "platform/base/Error.h"

namespace zarvo {
namespace {

// The budget of the innermost scope on this thread; it belongs to that thread alone.
thread_local PictureBudget* held = nullptr;

}  // namespace

PictureBudget::PictureBudget(std::uint64_t bytes) : outer_(held), bytes_(bytes) { held = this; }

PictureBudget::~PictureBudget() { held = outer_; }

void PictureBudget::Charge(std::string_view file, std::uint64_t bytes) {
  if (!held) return;
  if (bytes > held->bytes_ - held->spent_) {
    throw ContentError(file, fmt::format("with this picture the scene's pictures would take {} bytes, more "
                                         "than the {} that they may",
                                         held->spent_ + bytes, held->bytes_));
  }
  held->spent_ += bytes;
}

}  // namespace zarvo
