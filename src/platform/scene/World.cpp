/*
 * Drives components through waking, enabling, starting, stepping and destruction. Switching a tree
 * wakes and enables its components and queues the new ones in `unstarted_`; `StartPending` later
 * enters them in the `stepped_` lists that `Run` walks. Destruction is put off: `Doom` only marks
 * and queues, and `DestroyDoomed` runs the farewell hooks and deletes. Hooks may change the tree
 * at nearly every point, which is why the loops work on copies, indices or handles.
 */
#include "platform/scene/World.h"

namespace zarvo {

World::World() {
  root_.active_ = true;
  // Must stay the root's first child: `Persistent` returns the front one, and `DestroyEverything`
  // leaves it in place.
  SceneObject& persistent = *root_.children_.emplace_back(std::make_unique<SceneObject>("Persistent"));
  persistent.parent_ = &root_;
  persistent.active_ = true;
}

void World::Run(Phase phase) {
  constexpr std::array kSteps = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  const auto index = static_cast<std::size_t>(phase);
  StartPending();
  for (Component* component : stepped_[index]) {
    // An earlier step in this same loop may have disabled or doomed the component, which stays
    // listed until `DestroyDoomed`.
    if (!component->running_ || component->object_->doomed_) continue;
    try {
      (component->*kSteps[index])();
    } catch (const std::exception& error) {
      if (!onStepError) throw;
      onStepError(error);
    }
  }
}

void World::EndFrame() {
  StartPending();
  DestroyDoomed();
}

void World::DestroyEverything() {
  // Latest scene first and the persistent objects last, since the others lean on them. Parting
  // components may make new objects.
  while (root_.children_.size() > 1 || !Persistent().children_.empty()) {
    Doom(*(root_.children_.size() > 1 ? root_ : Persistent()).children_.back());
    DestroyDoomed();
  }
}

void World::NotifyApplicationPause(bool paused) {
  for (Component* component : AwakeComponents(root_)) {
    if (component->running_) component->OnApplicationPause(paused);
  }
}

void World::NotifyScreenResized() {
  for (Component* component : AwakeComponents(root_)) component->OnScreenResized();
}

void World::SwitchTree(SceneObject& top, bool active) {
  // Indices rather than iterators, because a hook that switches another tree may make the vector
  // grow. If this call owns 0 to 2, the nested one starts at 3 and cuts the vector back to 3 when
  // it ends.
  const std::size_t first = switching_.size();
  MarkTree(top, active);
  const std::size_t end = switching_.size();

  if (active) {
    std::vector<Component*> sleeping;
    for (std::size_t i = first; i < end; ++i) {
      if (!switching_[i]->awake_) sleeping.push_back(switching_[i]);
    }
    // Sorted so that scripts wake by `order_`; equal orders keep tree order, parents before
    // children. All are awake before the first `OnEnable` of this switch.
    std::ranges::stable_sort(sleeping, {}, &Component::order_);
    for (Component* component : sleeping) Wake(*component);
  }
  for (std::size_t i = first; i < end; ++i) Refresh(*switching_[i]);
  switching_.resize(first);
}

void World::MarkTree(SceneObject& object, bool active) {
  object.active_ = active;
  if (!active) ++object.deactivations_;
  for (const auto& component : object.components_) switching_.push_back(component.get());
  for (const auto& child : object.children_) {
    // A child switched off by itself is inactive whatever its parent does, so its whole subtree is
    // left alone.
    if (child->activeSelf_) MarkTree(*child, active);
  }
}

void World::Wake(Component& component) {
  if (component.awake_ || !component.object_->active_ || component.object_->doomed_) return;
  // Set before the hook, so that a switch made inside `Awake` does not wake the component a second
  // time.
  component.awake_ = true;
  component.Awake();
}

void World::Refresh(Component& component) {
  Wake(component);
  const bool run = component.awake_ && component.enabled_ && component.object_->active_;
  // A doomed object can still be disabled, but no longer enabled.
  if (run == component.running_ || (run && component.object_->doomed_)) return;

  component.running_ = run;
  if (!run) return component.OnDisable();
  // A component disabled and enabled again before its `Start` is queued twice; `StartPending`
  // skips the second entry by `started_`.
  if (!component.started_) unstarted_.emplace_back(&component);
  component.OnEnable();
}

void World::StartPending() {
  while (!unstarted_.empty()) {
    // `Start` may create or enable more components, which fill `unstarted_` again, so each round
    // works on its own batch until none are left.
    std::vector<Component*> batch(unstarted_.begin(), unstarted_.end());
    unstarted_.clear();
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, {}, &Component::order_);

    for (Component* component : batch) {
      if (component->started_ || !component->running_ || component->object_->doomed_) continue;
      component->started_ = true;
      for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (!component->type_->steps[phase]) continue;
        std::vector<Component*>& list = stepped_[phase];
        // `upper_bound` places it behind those of equal order: with orders 0, 0, 5, a new 0 goes
        // in at index 2.
        list.insert(std::ranges::upper_bound(list, component->order_, {}, &Component::order_), component);
      }
      component->Start();
    }
  }
}

void World::Doom(SceneObject& object) {
  MarkDoomed(object);
  doomed_.emplace_back(&object);
}

void World::MarkDoomed(SceneObject& object) {
  object.doomed_ = true;
  for (const auto& child : object.children_) MarkDoomed(*child);
}

void World::DestroyDoomed() {
  // All take their leave before any is deleted, so that they can still reach one another.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    SceneObject* object = doomed_[i];
    if (!object) continue;
    object->SetActive(false);
    for (Component* component : AwakeComponents(*object)) {
      // Keeps `OnDestroy` from running twice when a doomed object lies inside another, and marks
      // the component for removal from `stepped_` below.
      component->awake_ = false;
      component->OnDestroy();
    }
  }
  if (doomed_.empty()) return;

  // `stepped_` holds plain pointers, so they must go before the objects are deleted.
  for (auto& list : stepped_)
    std::erase_if(list, [](const Component* component) { return !component->awake_; });
  for (const Handle<SceneObject>& object : doomed_) {
    // The handle is empty if the object already went with a doomed parent.
    if (object) object->Detach();
  }
  doomed_.clear();
}

std::vector<Component*> World::AwakeComponents(const SceneObject& top) const {
  std::vector<Component*> awake;
  top.ForEach<Component>([&awake](Component& component) {
    if (component.awake_) awake.push_back(&component);
  });
  return awake;
}

}  // namespace zarvo
