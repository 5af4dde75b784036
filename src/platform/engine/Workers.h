#pragma once

#include <functional>
#include <memory>

namespace zarvo {

// A few threads for work whose result the main thread takes only when it needs it, such as decoding a
// picture before it is drawn. The work touches nothing of the game, so it cannot change how a run goes.
class Workers {
 public:
  // One thread for each core that the process may use, but for the main thread's.
  Workers();
  // Drops the work not yet begun and waits for the rest.
  ~Workers();

  // Any thread may call this. Work that is dropped is never begun: whoever needs its result must be
  // able to do it himself.
  static void Run(std::function<void()> work);
  // Whether an engine runs and this is the thread that made it.
  static bool OnMainThread();

 private:
  struct Pool;
  std::unique_ptr<Pool> pool_;
};

}  // namespace zarvo
