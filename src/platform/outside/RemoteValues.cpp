/*
 * Holds a table of texts in three layers: the defaults, the values last fetched and the active
 * ones. The first asker starts a routine that waits for the request frame by frame, then lets
 * Adopt take the answer or fall back on the cache. Both change only the fetched layer, and
 * GetString does not see it until Activate copies it.
 */
#include "platform/outside/RemoteValues.h"

#include "platform/base/Error.h"
#include "platform/data/DataFile.h"
#include "platform/device/Device.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Log.h"
#include "platform/outside/DataFolder.h"
#include "platform/outside/HttpRequest.h"

namespace zarvo {
namespace {

constexpr std::string_view kCache = "remote.json";

struct Configurations {
  Handle<RemoteValues> settings, suite;
};

RemoteValues& MadeOnce(Handle<RemoteValues>& slot) {
  if (!slot) {
    slot = &SceneObject::Create("RemoteValues").AddComponent<RemoteValues>();
    slot->Object().Persist();
  }
  return *slot;
}

}  // namespace

RemoteValues& RemoteValues::Settings() { return MadeOnce(Global<Configurations>().settings); }

RemoteValues& RemoteValues::OfServicesSuite() { return MadeOnce(Global<Configurations>().suite); }

std::optional<StringMap<std::string>> RemoteValues::Parse(std::string_view json) {
  try {
    const auto file = DataFile::Load({"the remote configuration", std::string(json)});
    const DataNode table(file->Root(), file->Name());
    StringMap<std::string> values;
    for (std::size_t i = 0; i < table.TableSize(); ++i) {
      if (table[i].IsText()) values.emplace(table[i].Key(), table[i].Text());
    }
    return values;
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
  }
}

void RemoteValues::Fetch(const Living& owner, std::function<void(Answer)> answered) {
  askers_.push_back({&owner, std::move(answered)});
  // Only the first asker starts the routine. Later ones join the list that it empties when it
  // answers.
  if (askers_.size() == 1) StartRoutine(FetchAndAnswer());
}

std::string RemoteValues::GetString(std::string_view key, std::string_view otherwise) const {
  // Active values hide defaults, even where the active text is empty.
  for (const auto* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return std::string(otherwise);
}

Routine RemoteValues::FetchAndAnswer() {
  const std::string url = Global<EngineOptions>().Setting("remote_url");
  std::unique_ptr<HttpRequest> request;
  if (!url.empty() && Device::IsOnline()) request = std::make_unique<HttpRequest>(url, kLongestAnswer);
  // The body runs at least once, so a frame passes even when there is no request to wait for.
  do {
    co_await NextFrame();
  } while (request && request->Poll() == HttpRequest::Result::Pending);

  // Without an address this is a success of origin Default, and the fetched values stay as they
  // were. Offline, Adopt gets null and turns to the cache.
  const Answer answer = url.empty() ? Answer{.succeeded = true} : Adopt(request.get());
  // The list is emptied before any callback runs, so one that calls Fetch again starts a new
  // request and does not alter the list being walked.
  const std::vector<Asker> askers = std::exchange(askers_, {});
  for (const Asker& asker : askers) {
    if (asker.owner) asker.answered(answer);
  }
}

RemoteValues::Answer RemoteValues::Adopt(const HttpRequest* request) {
  if (request && request->Poll() != HttpRequest::Result::Success) {
    Log::Warning("The remote configuration cannot be fetched: {}", request->Error());
  } else if (auto values = request ? Parse(request->Body()) : std::nullopt) {
    fetched_ = std::move(*values);
    // Reached only by a body that could be parsed, so a damaged answer never replaces the cache.
    DataFolder::Write(kCache, request->Body());
    return {.succeeded = true, .origin = Origin::Remote};
  }

  const std::optional<std::string> cache = DataFolder::Read(kCache, kLongestAnswer);
  auto cached = cache ? Parse(*cache) : std::nullopt;
  if (!cached) return {};
  fetched_ = std::move(*cached);
  // `succeeded` stays false here: the values are usable, but the fetch itself failed.
  return {.origin = Origin::Cached};
}

}  // namespace zarvo
