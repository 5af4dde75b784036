/*
 * Resolves the references that data files write to objects and components. FindObject handles the
 * object forms and FindComponent builds on it, adding a search by component type. Both use Nearest
 * for a wide search, and both end in Fail when nothing matches, so the reference they return is to
 * something that exists.
 */
#include "platform/scene/Links.h"

#include "platform/base/Error.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace zarvo {
namespace {

// The nearest object to `from` that `matches`, breadth first below each of its ancestors in turn.
template <class Matches>
SceneObject* Nearest(SceneObject& from, Matches matches) {
  // The subtree that the last round covered, which the next ancestor's search skips.
  const SceneObject* searched = nullptr;
  for (SceneObject* top = &from; top; searched = top, top = top->Parent()) {
    std::vector<SceneObject*> queue{top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      if (matches(*queue[i])) return queue[i];
      for (const auto& child : queue[i]->Children()) {
        if (child.get() != searched) queue.push_back(child.get());
      }
    }
  }
  return nullptr;
}

Component* ComponentNamed(const SceneObject& object, std::string_view type) {
  for (const auto& component : object.Components()) {
    if (component->Type().name == type) return component.get();
  }
  return nullptr;
}

}  // namespace

SceneObject& Place::FindObject(std::string_view reference) const {
  if (reference.starts_with('@')) {
    try {
      return LoadTemplate(reference.substr(1));
    } catch (const ContentError& error) {
      // Throws the template's error again under the place where the reference was written.
      Fail(error.what());
    }
  }

  const std::size_t slash = reference.find('/');
  const std::string_view first = reference.substr(0, slash);
  // Stays as it is for ".", while ".." may give null at the top of the tree.
  SceneObject* found = object_;
  if (first == "..") {
    found = object_->Parent();
  } else if (first != ".") {
    found = Nearest(*object_, [first](const SceneObject& object) { return object.Name() == first; });
  }
  // The rest of the path is sought only downwards: "../Icon" is the nearest Icon below the parent.
  if (found && slash != reference.npos) found = found->Find(reference.substr(slash + 1));
  if (!found) Fail(fmt::format("there is no object \"{}\"", reference));
  return *found;
}

Component& Place::FindComponent(std::string_view reference) const {
  // With no colon this is npos, and npos + 1 wraps to 0, so the whole reference is the type.
  const std::size_t colon = reference.rfind(':');
  const std::string_view type = reference.substr(colon + 1);
  const auto hasType = [type](const SceneObject& object) { return ComponentNamed(object, type) != nullptr; };

  const SceneObject* object = object_;
  if (colon != reference.npos) {
    object = &FindObject(reference.substr(0, colon));
  } else {
    // A button means the screen that it is on, rather than a like one beside it.
    while (object && !hasType(*object)) object = object->Parent();
    // No ancestor has the type, so this finds the nearest descendant, or failing that one in
    // another branch.
    if (!object) object = Nearest(*object_, hasType);
  }
  if (!object || !hasType(*object)) Fail(fmt::format("there is no component \"{}\"", reference));
  return *ComponentNamed(*object, type);
}

void Place::Fail(std::string_view what) const { throw ContentError(where_, what); }

}  // namespace zarvo
