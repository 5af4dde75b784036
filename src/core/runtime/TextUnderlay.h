#pragma once

namespace zarvo {

// A component that keeps copies of the label on its object in step with that label.
class TextUnderlay {
 public:
  virtual void UpdateText() = 0;
  virtual void UpdateAlpha() = 0;

 protected:
  ~TextUnderlay() = default;
};

}  // namespace zarvo
