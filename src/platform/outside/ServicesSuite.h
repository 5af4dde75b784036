#pragma once

#include <functional>

namespace zarvo::ServicesSuite {

enum class Status { Available, Unavailable };

// Answers on a later frame. All that the stand-ins of the suite need is a data folder.
void CheckDependencies(std::function<void(Status)> answered);

}  // namespace zarvo::ServicesSuite
