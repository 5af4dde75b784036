/*
 * Turns calls written in data files into listeners, and stores and raises an event's listeners.
 * Read leaves a call with the node's Links, so its component is looked up only when the links are
 * followed. Actions::Find then passes the component's Expose a visitor that keeps the operation of
 * the sought name. Removed listeners are blanked rather than erased, so that positions hold during
 * a raise; AddAction sweeps the blanks out later.
 */
#include "platform/scene/Event.h"

#include "platform/base/Error.h"
#include "platform/scene/Component.h"

namespace zarvo {
namespace {

// Adds the call "[object:]Type.Operation[(argument)]" to the event, once the objects exist.
void ReadCall(const DataNode& node, Event& event) {
  // The event is held by reference, so it must stay where it is until the links are followed; the
  // text is copied.
  node.GetLinks().Add(node, [&event, call = std::string(node.Text())](const Place& place) {
    // In "Cards:Carousel.Turn(-1)" the bracket is at 19 and the dot at 14. The dot is sought
    // before the bracket only, so that the one in "Turn(0.5)" does not count.
    const std::size_t bracket = call.find('(');
    const std::string_view member = std::string_view(call).substr(0, bracket);
    const std::size_t dot = member.rfind('.');
    if (dot == member.npos || (bracket != call.npos && !call.ends_with(')'))) {
      place.Fail(fmt::format("\"{}\" is not a call of the form Type.Operation", call));
    }

    Component& component = place.FindComponent(member.substr(0, dot));
    Action action = Actions::Find(component, member.substr(dot + 1));
    if (!action) place.Fail(fmt::format("{} exposes no {}", component.Type().name, member.substr(dot + 1)));
    // Without brackets the listener receives whatever the event is raised with; with them, the
    // written argument replaces it.
    if (bracket == call.npos) return event.AddAction(component, std::move(action));

    // For the call above this is substr(20, 2), which gives "-1".
    std::string text = call.substr(bracket + 1, call.size() - bracket - 2);
    const float number = ParseNumber<float>(text).value_or(text == "true" ? 1 : 0);
    event.AddAction(component, [action = std::move(action), text = std::move(text), number](const Argument&) {
      // Argument only views its text, so the closure owns the string and makes the Argument anew
      // for the call.
      Argument argument(text);
      argument.number = number;
      action(argument);
    });
  });
}

}  // namespace

void Event::AddAction(const Living& owner, Action action) {
  // Erasing would shift the entries under a raise that walks them by index, so it waits until
  // raising_ is 0.
  if (raising_ == 0) std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
  listeners_.push_back({&owner, std::make_shared<Action>(std::move(action))});
}

void Event::Remove(const Living& owner) {
  for (Listener& listener : listeners_) {
    if (listener.owner.Get() == &owner) listener = {};
  }
}

void Event::Clear() { std::ranges::fill(listeners_, Listener{}); }

void Event::operator()(const Argument& argument) {
  ++raising_;
  // The count is taken first, which leaves listeners added during the raise for the next one.
  for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
    // The copy keeps the action alive if it removes itself.
    if (const Listener listener = listeners_[i]; listener.owner) (*listener.action)(argument);
  }
  --raising_;
}

void Read(const DataNode& node, Event& event) {
  // A null node leaves the event as it was.
  if (node.IsNull()) return;
  if (!node.IsList()) return ReadCall(node, event);
  for (std::size_t i = 0; i < node.ListSize(); ++i) Read(node[i], event);
}

Action Actions::Find(Component& component, std::string_view name) {
  Actions actions(component, name);
  component.Expose(actions);
  return std::move(actions.found_);
}

}  // namespace zarvo
