/*
 * Keeps reminders and their channels as one JSON object in the data folder. Every operation hands
 * a change to Edit, which reads the whole file, applies the change and writes the file back, so
 * nothing is held in memory between calls.
 */
#include "platform/outside/Notifications.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {
namespace {

using nlohmann::json;

constexpr std::string_view kFile = "reminders.json";
// A list that is longer is refused and starts over. After a whole career it holds three reminders and
// their channel, 1.1 KB.
constexpr std::uint64_t kLongestList = 64 << 10;

// Lets `change` edit the file's content, which starts empty when it is missing or damaged.
template <class Change>
void Edit(Change change) {
  json list =
      json::parse(DataFolder::Read(kFile, kLongestList).value_or(""), nullptr, /*allow_exceptions=*/false);
  // Damaged text parses to a value that is no object, and that test must come first, because
  // looking up a key in such a value would throw. A missing key is added as null and then fails
  // its type test.
  if (!list.is_object() || !list["lastId"].is_number_integer() || !list["reminders"].is_array() ||
      !list["channels"].is_object()) {
    list = {{"lastId", 0}, {"channels", json::object()}, {"reminders", json::array()}};
  }
  change(list);
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  DataFolder::Write(kFile, list.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace));
}

void Remove(bool displayed) {
  Edit([displayed](json& list) {
    std::erase_if(list["reminders"].get_ref<json::array_t&>(), [displayed](const json& reminder) {
      const auto time = reminder.find("fireTime");
      // Erases the reminders whose state matches `displayed`. If now is 100, a fire time of 100
      // counts as displayed and 101 as scheduled. A reminder without a time is erased either way.
      return time == reminder.end() || (*time <= Device::Now().time_since_epoch().count()) == displayed;
    });
  });
}

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  Edit([&channel](json& list) {
    // A known id is overwritten, so registering a channel again adds no duplicate.
    list["channels"][channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
  });
}

int Notifications::Send(const Notification& notification, const std::string& channelId) {
  constexpr int kIds = 1'000'000;
  int id = 0;
  Edit([&](json& list) {
    // Ids run from 1 to 1,000,000 and then start again: 0 gives 1, 999,999 gives 1,000,000, and
    // that gives 1.
    list["lastId"] = id = list["lastId"].get<int>() % kIds + 1;
    list["reminders"].push_back({{"id", id},
                                 {"channel", channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"largeIcon", notification.largeIcon},
                                 {"smallIcon", notification.smallIcon},
                                 {"bigText", notification.bigText},
                                 {"fireTime", notification.fireTime.time_since_epoch().count()}});
  });
  return id;
}

void Notifications::CancelAllScheduled() { Remove(/*displayed=*/false); }

void Notifications::RemoveAllDisplayed() { Remove(/*displayed=*/true); }

}  // namespace zarvo
