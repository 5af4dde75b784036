#pragma once

#include <cstdint>
#include <list>

#include "platform/scene/Component.h"

namespace zarvo {

// The routines that are running, resumed once a frame in the order in which they were started.
class Routines {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  void Resume();

 private:
  struct Running {
    RoutineId id;
    Handle<Component> owner;
    std::uint32_t deactivations;  // of the owner's object, when the routine started
    Routine routine;
    bool over = false;
  };

  static void Advance(Running& running);

  std::list<Running> running_;
  std::uint64_t started_ = 0;
};

}  // namespace zarvo
