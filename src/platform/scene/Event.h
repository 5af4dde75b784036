#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Names.h"
#include "platform/scene/Handle.h"

namespace zarvo {

class Component;
class DataNode;

// What an event hands to its listeners: a slider's value, a signal's text, or what a data file wrote
// between the brackets of a call.
struct Argument {
  Argument() = default;
  Argument(float number) : number(number) {}
  Argument(std::string_view text) : text(text) {}

  template <class T>
  T As() const {
    if constexpr (std::is_enum_v<T>) {
      return EnumFromName<T>(text).value_or(static_cast<T>(static_cast<int>(number)));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<T>(number);
    } else {
      return T(text);
    }
  }

  float number = 0;
  std::string_view text;
};

using Action = std::function<void(const Argument&)>;

// A list of listeners, each of which is dropped when its owner is destroyed. As a field it is one
// call or a list of calls, such as "ViewSettings.OnClose" or "Cards:Carousel.Turn(-1)".
class Event {
 public:
  // `listener` takes nothing, a number or a string_view.
  template <class Listener>
  void Add(const Living& owner, Listener listener) {
    AddAction(owner, [listener = std::move(listener)]([[maybe_unused]] const Argument& argument) {
      if constexpr (std::is_invocable_v<Listener>) {
        listener();
      } else if constexpr (std::is_invocable_v<Listener, float>) {
        listener(argument.number);
      } else {
        listener(argument.text);
      }
    });
  }
  void AddAction(const Living& owner, Action action);
  void Remove(const Living& owner);
  void Clear();

  // Listeners may add and remove listeners; those added are first called the next time.
  void operator()(const Argument& argument = {});

 private:
  struct Listener {
    Handle<const Living> owner;
    std::shared_ptr<const Action> action;
  };

  std::vector<Listener> listeners_;
  int raising_ = 0;
};

void Read(const DataNode& node, Event& event);

// The visitor through which a component names the operations that data files may call:
//
//   void Expose(Actions& actions) override { actions("OnClose", &ViewSettings::OnClose); }
//
// An operation takes nothing or one number, switch, enum or text.
class Actions {
 public:
  // The operation of that name, bound to the component; empty when it exposes none.
  static Action Find(Component& component, std::string_view name);

  template <class T, class Result, class... Parameter>
  void operator()(std::string_view name, Result (T::*operation)(Parameter...)) {
    if (name != sought_) return;
    found_ = [self = static_cast<T*>(component_), operation]([[maybe_unused]] const Argument& argument) {
      (self->*operation)(argument.As<std::remove_cvref_t<Parameter>>()...);
    };
  }

 private:
  Actions(Component& component, std::string_view sought) : component_(&component), sought_(sought) {}

  Component* component_;
  std::string_view sought_;
  Action found_;
};

}  // namespace zarvo
