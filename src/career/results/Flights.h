#pragma once

#include <functional>

// Prizes on their way to the currency bar. Each is a copy of `model`, made under `parent`, that goes from
// the middle of one box to the middle of another and is destroyed there.
namespace zarvo {

class Box;
class SceneObject;

// Jumps aside first; 1.5 s in all.
void FlyCoin(const SceneObject& model, SceneObject& parent, const Box& from, const Box& to);
// Shrinks on its way; 0.5 s.
void FlyDisc(const SceneObject& model, SceneObject& parent, const Box& from, const Box& to,
             std::function<void()> arrived);

}  // namespace zarvo
