#pragma once

#include <memory>
#include <unordered_map>

namespace zarvo {

// The graphics card's copies of assets, each made on first use and kept while its asset lives.
template <class Source, class Copy>
class GlCache {
 public:
  Copy& Get(const Source& source) {
    auto found = entries_.find(&source);
    // A new asset may stand at the address of one that has gone.
    if (found != entries_.end() && !found->second.owner.expired()) return found->second.copy;
    return entries_.insert_or_assign(&source, Entry{source.weak_from_this(), Copy(source)})
        .first->second.copy;
  }

  void DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace zarvo
