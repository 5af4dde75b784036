#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

namespace zarvo {

// The object of a template file. It is in no scene and never wakes; it is there to be read and
// copied, and stays loaded until it is released. Throws ContentError.
SceneObject& LoadTemplate(std::string_view resourcePath);
// Frees the template and the assets that only it holds. Its copies live on.
void ReleaseTemplate(std::string_view resourcePath);

// A copy of a template, or of an object of a scene, as its data file describes it, whatever has
// happened to it since. It becomes the last child of `parent`, or of the active scene for null,
// and wakes before this returns if it is active.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, SceneObject* parent = nullptr) {
  return *Instantiate(original.Object(), parent).template Get<T>();
}

// The loaded templates. The loading thread uses them too.
struct Templates {
  std::mutex mutex;
  StringMap<std::unique_ptr<SceneObject>> byPath;
};

}  // namespace zarvo
