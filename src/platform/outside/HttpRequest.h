#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

class Draft;

// The patience that the setting `http_timeout` gives, in seconds: how long a connection may take, and
// how long a server may stay silent. 15 when it is not set, or is no positive number.
std::chrono::seconds HttpPatience(std::string_view setting);

// How long a request may take in all: `patience` for the connection, and then the expected bytes, when
// they are known, at 16 KiB a second, a speed that any real connection keeps.
std::chrono::milliseconds RequestDeadline(std::chrono::seconds patience,
                                          std::optional<std::uint64_t> expectedBytes);

// One HTTP or HTTPS GET on a thread of its own, polled from the main thread. It gives up on a server
// that is silent for `http_timeout` seconds (15), and ends as a network error at its RequestDeadline.
// Destroying it aborts it.
class HttpRequest {
 public:
  enum class Result { Pending, Success, NetworkError, TooLong, DiskFull, CannotWrite };

  // The answer goes into `toFile`, which must outlast the request, or without one into memory. One
  // longer than `maxBytes` is refused as soon as its announced length or the bytes received show it.
  // `expectedBytes`, the length that the caller knows the answer to have, lengthens the deadline.
  HttpRequest(std::string url, std::uint64_t maxBytes, Draft* toFile = nullptr,
              std::optional<std::uint64_t> expectedBytes = std::nullopt);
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
