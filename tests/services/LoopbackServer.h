#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zarvo {

// A real HTTP server on this machine, which answers with the files that a test gives it.
class LoopbackServer {
 public:
  // CutOff sends half and closes; Stall sends half and waits until the server stops; Trickle sends the
  // whole at 100 bytes a second; Unannounced sends the whole in chunks, with no length.
  enum class Fault { None, NotFound, ServerError, CutOff, Stall, Trickle, Unannounced };

  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.path, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    {
      const std::scoped_lock lock(pauseMutex_);
      stopping_ = true;
    }
    woken_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Serve(const std::string& path, std::string body, Fault fault = Fault::None) {
    const std::scoped_lock lock(mutex_);
    files_[path] = {std::move(body), fault};
  }

  // The paths asked for since the last call.
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
  }

 private:
  struct File {
    std::string body;
    Fault fault = Fault::NotFound;
  };

  void Answer(const std::string& path, httplib::Response& response) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(path);
    const File file = files_[path];
    if (file.fault == Fault::NotFound || file.fault == Fault::ServerError) {
      response.status = file.fault == Fault::NotFound ? 404 : 500;
      return;
    }
    if (file.fault == Fault::Unannounced) {
      response.set_chunked_content_provider("application/octet-stream",
                                            [file](std::size_t, httplib::DataSink& sink) {
                                              sink.write(file.body.data(), file.body.size());
                                              sink.done();
                                              return true;
                                            });
      return;
    }
    response.set_content_provider(
        file.body.size(), "application/octet-stream",
        [this, file](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          if (file.fault == Fault::Trickle) {
            sink.write(file.body.data() + offset, std::min<std::size_t>(10, file.body.size() - offset));
            return PauseFor(std::chrono::milliseconds(100));
          }
          const bool whole = file.fault == Fault::None;
          sink.write(file.body.data(), whole ? file.body.size() : file.body.size() / 2);
          if (file.fault == Fault::Stall) PauseFor(std::chrono::hours(24));
          return whole;
        });
  }

  // False when the server stops during the pause.
  bool PauseFor(std::chrono::milliseconds pause) {
    std::unique_lock lock(pauseMutex_);
    return !woken_.wait_for(lock, pause, [this] { return stopping_; });
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex pauseMutex_;
  std::condition_variable woken_;
  bool stopping_ = false;  // under pauseMutex_
  std::mutex mutex_;
  std::map<std::string, File> files_;
  std::vector<std::string> requests_;
};

}  // namespace zarvo
