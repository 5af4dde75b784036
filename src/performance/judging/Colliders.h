#pragma once

#include "core/define/Performance.h"
#include "platform/physics/Collider.h"

// The contacts of notes with rings and with one another. Grades never come from these: they come
// from distances on the screen.
namespace zarvo {

class Activator;
class Note;

template <class T>
class IActivatorCollider {
 public:
  virtual void OnActivatorEnter(T& collider) = 0;
  virtual void OnActivatorExit(T& collider) = 0;

 protected:
  ~IActivatorCollider() = default;
};

template <class T>
class INoteCollider {
 public:
  virtual void OnNoteEnter(T& collider) = 0;
  virtual void OnNoteExit(T& collider) = 0;

 protected:
  ~INoteCollider() = default;
};

class ActivatorCollider final : public Component {
 public:
  Handle<Activator> root;
  Handle<Collider> colliderCool;

  void Describe(Fields& fields) override;
  void Awake() override;
};

class NoteCollider final : public Component, public TriggerListener {
 public:
  Handle<Note> root;
  // Doubles with each zone of its own ring that it is inside.
  Define::PHYSICS currentPhysic = Define::PHYSICS::NONE;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { currentPhysic = Define::PHYSICS::NONE; }
  void OnDisable() override { currentPhysic = Define::PHYSICS::NONE; }

 private:
  // The judge that `zone` belongs to, if it is that of the note's lane.
  Activator* OwnJudgeOf(const Collider& zone) const;

  Handle<SphereCollider> noteCollider;
  float scaleMultiple = 1;
};

}  // namespace zarvo
