// check_catalogue FILE: prints every rule that the catalogue breaks, and fails if there is one.

#include <cstdio>

#include <fmt/core.h>

#include "catalogue/CatalogueRules.h"
#include "platform/base/Files.h"

int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: check_catalogue FILE");
  const std::vector<std::string> faults = zarvo::CheckCatalogue(zarvo::ReadFile(argv[1]));
  for (const std::string& fault : faults) fmt::print(stderr, "{}:{}\n", argv[1], fault);
  return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
