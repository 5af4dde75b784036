#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarvo {

// One HTTP or HTTPS GET on a thread of its own, polled from the main thread. It gives up on a server
// that is silent for `http_timeout` seconds (15). Destroying it aborts it.
class HttpRequest {
 public:
  enum class Result { Pending, Success, NetworkError, TooLong, DiskFull, CannotWrite };

  // The answer goes into the file at `toFile` or, without one, into memory. A longer one is refused.
  HttpRequest(std::string url, std::uint64_t maxBytes, std::string toFile = "");
  ~HttpRequest();

  Result Poll() const;
  std::uint64_t BytesReceived() const;

  // These are there once it is over.
  const std::string& Body() const;
  std::uint32_t Crc32() const;
  const std::string& Error() const;

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace zarvo
