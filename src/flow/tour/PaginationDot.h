#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

// One of the dots below the carousel. That of the page in view is filled.
class PaginationDot final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("fill", fill); }

  void SetFill(bool isFilled) { fill->SetActive(isFilled); }

 private:
  Handle<SceneObject> fill;
};

}  // namespace zarvo
