// Takes libFuzzer's place: hands every file of a corpus folder to the target once.

#include <cstdint>

#include <fmt/core.h>

#include "platform/base/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc != 2 || std::filesystem::is_empty(argv[1])) {
    fmt::print(stderr, "usage: {} FOLDER, which holds at least one input\n", argv[0]);
    return 2;
  }
  for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
    fmt::print(stderr, "{}\n", file.path().string());
    const std::string bytes = zarvo::ReadFile(file.path());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}
