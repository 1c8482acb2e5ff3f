/*
 * Serves one connection at a time on a single thread: accept, read the whole request, answer,
 * close. The constructor is listening before it returns, so Url can be used at once.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/storage/descriptor.h"

namespace {

bool IsWhole(const std::string& request) {
  constexpr std::string_view kLength = "Content-Length:";
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  const size_t headersEnd = request.find(kBlankLine);
  const size_t length = request.find(kLength);
  // Without a length header the body counts as empty. With the blank line at offset 40 and a
  // length of 5, the request is whole at 49 bytes.
  const size_t bodySize = length < headersEnd ? std::atoi(request.c_str() + length + kLength.size()) : 0;
  return headersEnd != request.npos && request.size() >= headersEnd + kBlankLine.size() + bodySize;
}

std::string Receive(int client) {
  std::string request;
  char block[4096];
  // A client that closes early, or a read error, also ends the loop, and the partial request is
  // returned.
  for (ssize_t count; !IsWhole(request) && (count = read(client, block, sizeof block)) > 0;)
    request.append(block, count);
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer(std::function<Answer(const std::string&)> answer)
    : listener_(Descriptor::Check(socket(AF_INET, SOCK_STREAM, 0))) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The port is left at zero, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  Descriptor::Check(bind(listener_, reinterpret_cast<sockaddr*>(&address), size));
  Descriptor::Check(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size));
  Descriptor::Check(listen(listener_, SOMAXCONN));
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this, answer] {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      const auto [status, body] = answer(Receive(client));
      const std::string reply =
          fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
      // Without MSG_NOSIGNAL, a client that has already hung up could end the whole test process
      // with SIGPIPE.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread from accept with an error, which ends its loop so that join can return. The
  // descriptor is closed only after that, while nobody uses it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}
