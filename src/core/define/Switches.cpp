/*
 * Keeps the switches in one shared Switches object and hands out references into it, so an
 * assignment through a reference changes what later callers read.
 */
#include "core/define/Switches.h"

#include "platform/engine/Global.h"

namespace zarvo::Define {
namespace {

struct Switches {
  bool cheat = false;
  bool autoplay = false;
  bool debugInfo = false;
  float nearActivatorCenter = 10;
};

}  // namespace

bool& ENABLE_CHEAT() { return Global<Switches>().cheat; }
bool& ENABLE_AUTOPLAY() { return Global<Switches>().autoplay; }
bool& IsShowDebugInfo() { return Global<Switches>().debugInfo; }
float& NEAR_ACTIVATOR_CENTER() { return Global<Switches>().nearActivatorCenter; }

}  // namespace zarvo::Define
