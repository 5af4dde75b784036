#pragma once

#include <string>

namespace zarvo {

// What the game asks of the machine that it runs on. A backend overrides what its machine can do.
class Host {
 public:
  virtual ~Host() = default;

  virtual bool IsOnline() { return true; }
  virtual void Vibrate(int /*milliseconds*/) {}
  virtual bool OpenUrl(const std::string& /*url*/) { return true; }
  virtual void KeepAwake(bool /*awake*/) {}
  virtual void ShowKeyboard(bool /*shown*/) {}
};

}  // namespace zarvo
