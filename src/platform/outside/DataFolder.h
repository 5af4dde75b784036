#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Files.h"

// The small files that the stand-ins keep in the data folder. Nothing planted there as a link is
// followed. Failures are logged, and play goes on. Writes reach the disk on a thread of their own, so
// that no frame waits for it; a read sees them at once.
namespace zarvo::DataFolder {

std::string PathOf(std::string_view name);
KeptFile Kept(std::string_view name);

// Nothing when it is missing, or when it is refused for being no regular file or longer than
// `largest` bytes, which is logged.
std::optional<std::string> Read(std::string_view name, std::uint64_t largest);
// Hands the bytes to the disk thread. Writes of a name reach the disk in order, and one that is still
// waiting when a newer one comes gives way to it; the end of the run waits for them.
void Write(std::string_view name, std::string_view bytes);
// Waits until the writes handed over are on the disk.
void WaitForWrites();
// Makes the thread that the writes go through. The engine does so at launch, before there are other
// threads that may read or write these files (the loaders' do).
void StartWriting();
// Adds a line to a journal, which starts over once it has grown large.
void AppendLine(std::string_view name, std::string_view line);

}  // namespace zarvo::DataFolder

namespace zarvo {

// Thrown by a launch on a data folder that another run of the game holds.
class DataFolderInUse : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A run's exclusive hold on its data folder, through the file "zarvo.lock" there. It is taken before
// anything in the folder is read and let go after the last write, or when the process ends however it
// ends, so that two runs never write their careers over each other.
class DataFolderLock {
 public:
  // Throws DataFolderInUse while another run holds `folder`.
  explicit DataFolderLock(const std::string& folder);

  // Why the folder could not be locked, when it could not: the run goes on unguarded, and what it
  // cannot write there is logged as any failed save is.
  const std::string& Failure() const { return failure_; }

 private:
  Descriptor file_;
  std::string failure_;
};

// Whether a name from outside is safe as one file in a folder and as the end of an address.
bool IsPlainFileName(std::string_view name);

}  // namespace zarvo
