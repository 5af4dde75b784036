/*
 * Posts a job that makes the data folder and answers by whether that worked; a folder that already
 * exists counts as success.
 */
#include "platform/outside/ServicesSuite.h"

#include <filesystem>

#include "platform/engine/Jobs.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {

void ServicesSuite::CheckDependencies(std::function<void(Status)> answered) {
  Jobs::Post([answered = std::move(answered)] {
    std::error_code error;
    std::filesystem::create_directories(DataFolder::PathOf(""), error);
    answered(error ? Status::Unavailable : Status::Available);
  });
}

}  // namespace zarvo
