#pragma once

#include <array>
#include <atomic>

namespace zarvo {

// Hands the newest version of a value from one thread to another, neither of which ever waits. There
// are three copies: the writer's, the reader's and one between them that they swap theirs with.
template <class T>
class LatestValue {
 public:
  // The writer's copy. It holds an old version, so write all of it.
  T& Next() { return copies_[writing_]; }
  void Publish() { writing_ = between_.exchange(writing_ | kFresh) & ~kFresh; }

  const T& Read() {
    if (between_ & kFresh) reading_ = between_.exchange(reading_) & ~kFresh;
    return copies_[reading_];
  }

 private:
  static constexpr unsigned kFresh = 4;

  std::array<T, 3> copies_{};
  unsigned writing_ = 0;
  std::atomic<unsigned> between_ = 1;
  unsigned reading_ = 2;
};

}  // namespace zarvo
