#pragma once

#include <functional>
#include <string>
#include <thread>

/// A web server on a free port of this machine, for as long as this object exists.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };

  /// `answer` gets each whole request, with its headers, on the server's thread.
  explicit LoopbackServer(std::function<Answer(const std::string& request)> answer);
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer();

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int listener_;
  int port_ = 0;
  std::thread thread_;
};
