#pragma once

#include <memory>
#include <string>

#include "platform/engine/Global.h"
#include "platform/scene/Component.h"

// The ways in which a class is one of a kind. Each is a base that takes the class itself:
// `class ProfileMgr : public Singleton<ProfileMgr>`.
namespace zarvo {

// Where the one T is remembered; it reads as null once that is destroyed.
template <class T>
Handle<T>& InstanceSlot() {
  return Global<Handle<T>>();
}

// The remembered T, else the first in the loaded scenes, active or not. Null when there is none.
template <class T>
T* FindInstance() {
  Handle<T>& slot = InstanceSlot<T>();
  if (!slot) slot = FindComponent<T>();
  return slot;
}

// As FindInstance, but makes an object of that name for it when there is none.
template <class T>
T& FindOrCreateInstance(std::string_view objectName) {
  if (T* found = FindInstance<T>()) return *found;
  T& created = SceneObject::Create(std::string(objectName)).AddComponent<T>();
  InstanceSlot<T>() = &created;
  return created;
}

// Makes `waking` the one T and lets it outlast its scene. When there is another already, it destroys
// the object of `waking` instead and gives false.
template <class T>
bool KeepFirstInstance(T& waking) {
  Handle<T>& slot = InstanceSlot<T>();
  if (slot && slot != &waking && !slot->Object().IsDoomed()) {
    waking.Object().Destroy();
    return false;
  }
  slot = &waking;
  waking.Object().Persist();
  return true;
}

// A manager that lasts for the whole run. It is found or created on first use, and a second one
// destroys itself.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() { return FindOrCreateInstance<T>(TypeName<T>()); }

  void Awake() override { KeepFirstInstance(static_cast<T&>(*this)); }
};

// A component that becomes the instance by waking, and ends with its scene. An override of Awake calls
// this one first.
template <class T>
class SceneSingleton : public Component {
 public:
  // Null before it wakes and after it is destroyed.
  static T* Instance() { return InstanceSlot<T>(); }

  void Awake() override { InstanceSlot<T>() = static_cast<T*>(this); }
};

// A component that is found on first use, or else created on an object named `T::kObjectName`. It ends
// with its scene.
template <class T>
class LazySingleton : public Component {
 public:
  static T& Instance() { return FindOrCreateInstance<T>(T::kObjectName); }
};

namespace GraphicProfiler {

// A plain object that is made on first use, and made anew after Destroy.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::unique_ptr<T>& _instance = Global<std::unique_ptr<T>>();
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }

  static void Destroy() { Global<std::unique_ptr<T>>().reset(); }
};

}  // namespace GraphicProfiler
}  // namespace zarvo
