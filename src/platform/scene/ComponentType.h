#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/base/Names.h"

namespace zarvo {

class Component;

enum class Phase { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kPhaseCount = 3;

// What the engine knows of a component class.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();
  // By Phase: whether the class overrides that step. Those that do not are never visited.
  std::array<bool, kPhaseCount> steps;
};

template <class T>
inline constexpr ComponentType kComponentType = {
    .name = TypeName<T>(),
    .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    .steps = {!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>,
              !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
              !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>},
};

}  // namespace zarvo
