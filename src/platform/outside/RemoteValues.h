#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

namespace zarvo {

class HttpRequest;

// A remote configuration: one JSON object of key to text, fetched from the setting `remote_url` and
// cached in the data folder. Without that setting nothing is fetched and every key has its default.
class RemoteValues final : public Component {
 public:
  enum class Origin { Default, Cached, Remote };

  // An answer, or its cache, that is longer is refused before it is read. One that carries every sheet
  // that the game reads, filled from the shipped catalogue and encrypted, is about 62 KB; a table of
  // this size is read within a frame.
  static constexpr std::uint64_t kLongestAnswer = 256 << 10;

  struct Answer {
    bool succeeded = false;
    Origin origin = Origin::Default;
  };

  // The game's two configurations. They read the same server but are fetched and activated apart.
  static RemoteValues& Settings();
  static RemoteValues& OfServicesSuite();

  // The values of a server's answer, leaving out those that are no text. Nothing for a damaged one.
  static std::optional<StringMap<std::string>> Parse(std::string_view json);

  void SetDefaults(StringMap<std::string> defaults) { defaults_ = std::move(defaults); }
  // Answers on a later frame, unless `owner` is gone by then. Calls that overlap share one request.
  void Fetch(const Living& owner, std::function<void(Answer)> answered);
  // Puts the values last fetched, or else the cached ones, in force.
  void Activate() { active_ = fetched_; }
  std::string GetString(std::string_view key, std::string_view otherwise = "") const;

 private:
  struct Asker {
    Handle<const Living> owner;
    std::function<void(Answer)> answered;
  };

  Routine FetchAndAnswer();
  Answer Adopt(const HttpRequest* request);

  std::vector<Asker> askers_;
  StringMap<std::string> defaults_, fetched_, active_;
};

}  // namespace zarvo
