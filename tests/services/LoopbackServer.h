#pragma once

#include <atomic>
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
  enum class Fault { None, NotFound, ServerError, CutOff, Stall };

  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.path, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    stopping_ = true;
    stopping_.notify_all();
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
    response.set_content_provider(file.body.size(), "application/octet-stream",
                                  [this, file](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    const bool whole = file.fault == Fault::None;
                                    sink.write(file.body.data(),
                                               whole ? file.body.size() : file.body.size() / 2);
                                    if (file.fault == Fault::Stall) stopping_.wait(false);
                                    return whole;
                                  });
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::map<std::string, File> files_;
  std::vector<std::string> requests_;
};

}  // namespace zarvo
