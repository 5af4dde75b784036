/*
 * Holds events until ApplyQueued announces them one by one and hands them to the ScreenGraph that
 * registered itself in its Start.
 */
#include "platform/ui/screens/Screens.h"

#include "platform/ui/screens/ScreenGraph.h"

namespace zarvo {

void Screens::Send(std::string_view event) { Global<Screens>().queue_.emplace_back(event); }

bool Screens::IsChanging() { return !Global<Screens>().queue_.empty(); }

bool Screens::IsReady() { return Current() != nullptr; }

SceneObject* Screens::Current() {
  const ScreenGraph* graph = Global<Screens>().graph_;
  return graph ? graph->Current() : nullptr;
}

void Screens::ApplyQueued() {
  // Events sent on the way join the end of the queue.
  while (!queue_.empty()) {
    // Taken out of the queue first, because a handler may call Send and so move the stored
    // strings.
    const std::string event = std::move(queue_.front());
    queue_.erase(queue_.begin());
    sent(std::string_view(event));
    if (graph_) graph_->Follow(event);
  }
}

}  // namespace zarvo
