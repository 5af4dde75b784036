/*
 * Fetches one URL with curl on a second thread while the main thread polls for the outcome.
 * Constructing the transfer sets its options and then starts that thread, which drives a curl
 * multi handle until the answer ends or the destructor stops it. curl passes the body piece by
 * piece to Receive, which checks the limit, stores the piece in the draft or in memory, and
 * updates the checksum and the count. The count is atomic and may be read at any time; the body,
 * the checksum and the error text are plain members, to be read only once Poll gives something
 * other than Pending.
 */
#include "platform/outside/HttpRequest.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>

#include <curl/curl.h>
#include <zlib.h>

#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"

namespace zarvo {
namespace {

constexpr std::uint64_t kSlowestSpeed = 16 * 1024;  // bytes a second

}  // namespace

std::chrono::seconds HttpPatience(std::string_view setting) {
  // curl takes 0 for no limit at all.
  const long given = ParseNumber<long>(setting).value_or(0);
  return std::chrono::seconds(given > 0 ? given : 15);
}

std::chrono::milliseconds RequestDeadline(std::chrono::seconds patience,
                                          std::optional<std::uint64_t> expectedBytes) {
  // Multiplying before dividing keeps short transfers from rounding to 0: 100 bytes add 6 ms. 1
  // MiB adds 64,000 ms, so with a patience of 15 s the deadline is 79 s. An unknown length adds
  // nothing.
  const auto transfer = std::chrono::milliseconds(expectedBytes.value_or(0) * 1000 / kSlowestSpeed);
  return patience + transfer;
}

class HttpRequest::Transfer {
 public:
  Transfer(const std::string& url, std::uint64_t maxBytes, Draft* toFile,
           std::optional<std::uint64_t> expectedBytes)
      : maxBytes_(maxBytes), file_(toFile) {
    const std::chrono::seconds patience = HttpPatience(Global<EngineOptions>().Setting("http_timeout"));
    const std::chrono::milliseconds deadline = RequestDeadline(patience, expectedBytes);
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Makes a status of 400 or above an error, so that an error page is not taken for the answer.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // curl must not use signals for its timeouts in a program with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(patience.count()));
    // Fewer than 64 bytes a second, kept up for the whole patience, counts as silence.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 64L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(patience.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t size, void* self) {
          return static_cast<Transfer*>(self)->Receive({bytes, size}) ? size : 0;
        });
    // Comes last, since the thread uses the options set above. Without launch::async the work
    // could be deferred, and Poll would then see Pending for ever.
    done = std::async(std::launch::async, [this] { return Run(); });
  }

  ~Transfer() {
    // The flag is set before the wake-up, so the loop in Perform finds it at once instead of after
    // up to 200 ms. The wait keeps the members alive until the thread has finished with them.
    aborted_ = true;
    curl_multi_wakeup(multi_.get());
    done.wait();
  }

  std::shared_future<Result> done;
  std::atomic<std::uint64_t> received = 0;
  std::string body;
  std::string error;
  std::uint32_t crc = 0;

 private:
  Result Run() {
    const CURLcode code = Perform();
    // A refusal goes first: it also makes curl report a failed write, which would otherwise pass
    // for a network error.
    if (refusal_ != Result::Pending) return refusal_;
    if (code == CURLE_FILESIZE_EXCEEDED) return RefuseAsTooLong();
    if (code != CURLE_OK) {
      error = curl_easy_strerror(code);
      return Result::NetworkError;
    }
    return Result::Success;
  }

  CURLcode Perform() {
    curl_multi_add_handle(multi_.get(), easy_.get());
    int running = 1;
    while (!aborted_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi_.get(), nullptr, 0, /*timeout_ms=*/200, nullptr);
    }
    int left = 0;
    // No message means that the loop stopped before the transfer ended. The code is copied before
    // the handle is removed, because the message does not survive that.
    const CURLMsg* message = curl_multi_info_read(multi_.get(), &left);
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi_.get(), easy_.get());
    return code;
  }

  // An announced length is refused by curl before any of the body; an answer that announces none, sent
  // in chunks, by the count of bytes received.
  bool Receive(std::string_view bytes) {
    // Tested before the piece is stored, so no more than the limit is ever kept. With a limit of
    // 100 and 90 received, a piece of 10 passes and one of 11 is refused.
    if (received + bytes.size() > maxBytes_) {
      refusal_ = RefuseAsTooLong();
    } else if (!file_) {
      body += bytes;
    } else if (!file_->Write(bytes)) {
      refusal_ = WriteFailure();
    }
    crc =
        static_cast<std::uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    received += bytes.size();
    return refusal_ == Result::Pending;
  }

  Result RefuseAsTooLong() {
    error = "the answer is too long";
    return Result::TooLong;
  }

  Result WriteFailure() {
    // Saved first, since later calls may change errno.
    const int cause = errno;
    error = std::generic_category().message(cause);
    // EFBIG: the file system, or a limit on this process, takes no file that large.
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG ? Result::DiskFull : Result::CannotWrite;
  }

  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::uint64_t maxBytes_;
  Draft* file_;
  // Pending stands for "nothing refused so far".
  Result refusal_ = Result::Pending;
  std::atomic<bool> aborted_ = false;
};

HttpRequest::HttpRequest(std::string url, std::uint64_t maxBytes, Draft* toFile,
                         std::optional<std::uint64_t> expectedBytes)
    : transfer_(std::make_unique<Transfer>(url, maxBytes, toFile, expectedBytes)) {}

HttpRequest::~HttpRequest() = default;

HttpRequest::Result HttpRequest::Poll() const {
  // The virtual clock would race through minutes before any server could answer.
  const std::chrono::milliseconds wait(Global<EngineOptions>().virtualClock ? 20 : 0);
  // The future is shared, so Poll may be called again after the end and gives the same result.
  return transfer_->done.wait_for(wait) == std::future_status::ready ? transfer_->done.get()
                                                                     : Result::Pending;
}

std::uint64_t HttpRequest::BytesReceived() const { return transfer_->received; }

const std::string& HttpRequest::Body() const { return transfer_->body; }

std::uint32_t HttpRequest::Crc32() const { return transfer_->crc; }

const std::string& HttpRequest::Error() const { return transfer_->error; }

}  // namespace zarvo
