#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataNode.h"
#include "platform/scene/SceneObject.h"

namespace zarvo {

// Where a reference was written: on which object, in which file and under which key. Names mean the
// nearest match: the object itself and all below it, then the same from each ancestor in turn.
class Place {
 public:
  Place(SceneObject& object, std::string where) : object_(&object), where_(std::move(where)) {}

  // ".", "..", "Name", "Name/Descendant" or "@resource/path" for a template. Throws ContentError.
  SceneObject& FindObject(std::string_view reference) const;
  // "Type" or "object:Type". Throws ContentError.
  Component& FindComponent(std::string_view reference) const;
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  SceneObject* object_;
  std::string where_;
};

// The references met while objects are built, which are followed once all of them exist.
class Links {
 public:
  using Link = std::function<void(const Place&)>;

  void SetObject(SceneObject& object) { object_ = &object; }
  void Add(const DataNode& node, Link link) {
    links_.emplace_back(Place(*object_, node.Where()), std::move(link));
  }
  void FollowAll() const {
    for (const auto& [place, link] : links_) link(place);
  }

 private:
  SceneObject* object_ = nullptr;
  std::vector<std::pair<Place, Link>> links_;
};

// A handle is the name of the object, or of the object that has the component; see Place.
template <class T>
void Read(const DataNode& node, Handle<T>& handle) {
  if (node.IsNull()) return;
  node.GetLinks().Add(node, [&handle, reference = std::string(node.Text())](const Place& place) {
    SceneObject& object = place.FindObject(reference);
    if constexpr (std::is_same_v<T, SceneObject>) {
      handle = &object;
    } else {
      handle = object.Get<T>();
      if (!handle) place.Fail(("\"" + object.Name() + "\" has no ").append(TypeName<T>()));
    }
  });
}

}  // namespace zarvo
