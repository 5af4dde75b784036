/*
 * Keeps the one catalogue in a global State and fills it from a JSON resource. LoadData parses the
 * sheets, lets ReadCatalogue turn their rows into records and logs its warnings; the lookups then
 * search those lists in place.
 */
#include "core/catalogue/Database.h"

#include "core/catalogue/ReadCatalogue.h"
#include "core/define/Sheets.h"
#include "core/runtime/ParseJson.h"
#include "platform/assets/Resources.h"
#include "platform/base/Error.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo::Database {
namespace {

// Reads a resource of sheets.
struct JsonReader {
  void LoadDataJson(std::string_view name) {
    jsonContent = ParseSheets(Resources::Read(std::string(name).append(".json")).bytes);
  }

  std::vector<Sheet> jsonContent;
};

struct State {
  Catalogue catalogue;
  bool loaded = false;
};

}  // namespace

void LoadData() {
  State& state = Global<State>();
  if (state.loaded) return;
  // An attempt that failed halfway leaves records behind, and the readers append, so without this
  // a retry would hold them twice.
  state.catalogue = {};
  try {
    JsonReader jsonReader;
    jsonReader.LoadDataJson(Define::DATABASE_NAME);
    for (const std::string& warning : ReadCatalogue(jsonReader.jsonContent, state.catalogue)) {
      Log::Warning("{}: {}", Define::DATABASE_NAME, warning);
    }
  } catch (const FormatError& error) {
    // Names the resource in the message. `loaded` is still false here, so the next call tries
    // again.
    throw ContentError(Define::DATABASE_NAME, error.what());
  }
  state.loaded = true;
}

Catalogue& GetCatalogue() { return Global<State>().catalogue; }

Archive* GetArchive(std::string_view id) { return FindById(GetListArchive(), id); }

ArchiveInfo* GetArchiveInfo(std::string_view id) { return FindById(GetListArchiveInfo(), id); }

ArchiveFact* GetArchiveFact(std::string_view id) { return FindById(GetListArchiveFact(), id); }

ArchiveInfo* GetArchiveInfoBySongID(std::string_view songID) {
  return FindBy(GetListArchiveInfo(), &ArchiveInfo::SONG_ID, songID);
}

}  // namespace zarvo::Database
