// A small HTTP server on 127.0.0.1 (a free port) for tests of the real network path: each path
// answers in one scripted way, including the bad ways real servers answer (hanging, sending too
// much, with or without a Content-Length).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
 public:
  enum class Mode {
    Whole,     ///< status, Content-Length and the body
    Hang,      ///< reads the request and never answers
    NoLength,  ///< status and the body without Content-Length, then closes
    Chunked,   ///< the body in chunked transfer encoding
    Endless,   ///< without Content-Length, sends until the client goes away
  };
  struct Reply {
    int status = 200;
    std::string body;
    Mode mode = Mode::Whole;
    std::string headers;  ///< extra header lines, each ending in "\r\n"
  };

  LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // the kernel picks a free port
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 16);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~LoopbackHttpServer() {
    stopping_ = true;
    acceptor_.join();
    close(listener_);
    std::lock_guard lock(mutex_);
    for (auto& t : connections_) t.join();
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  /// Set every route before the first request; an unknown path answers 404.
  void Route(const std::string& path, Reply reply) { routes_[path] = std::move(reply); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }
  /// Body bytes written so far on all connections.
  size_t BodyBytesSent() const { return sent_; }
  /// Requests read so far.
  int Requests() const { return requests_; }

 private:
  bool Wait(int fd, short events) const {
    pollfd p{fd, events, 0};
    while (!stopping_) {
      const int n = poll(&p, 1, 20);
      if (n > 0) return true;
      if (n < 0) return false;
    }
    return false;
  }
  void AcceptLoop() {
    while (Wait(listener_, POLLIN)) {
      const int conn = accept(listener_, nullptr, nullptr);
      if (conn < 0) continue;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, conn] {
        Serve(conn);
        close(conn);
      });
    }
  }
  bool Send(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      if (!Wait(fd, POLLOUT)) return false;
      const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  bool SendBody(int fd, const std::string& bytes) {
    if (!Send(fd, bytes)) return false;
    sent_ += bytes.size();
    return true;
  }
  void Serve(int fd) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (!Wait(fd, POLLIN)) return;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    ++requests_;
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto it = routes_.find(path);
    const Reply reply = it != routes_.end() ? it->second : Reply{404, "not here", Mode::Whole, ""};
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n" + reply.headers;
    switch (reply.mode) {
      case Mode::Whole:
        if (Send(fd, head + "Content-Length: " + std::to_string(reply.body.size()) +
                         "\r\nConnection: close\r\n\r\n"))
          SendBody(fd, reply.body);
        break;
      case Mode::Hang:
        Wait(fd, 0);  // until the server stops (or the client goes away: POLLHUP)
        break;
      case Mode::NoLength:
        if (Send(fd, head + "Connection: close\r\n\r\n")) SendBody(fd, reply.body);
        break;
      case Mode::Chunked: {
        if (!Send(fd, head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n")) break;
        constexpr size_t kPiece = 16 * 1024;
        for (size_t at = 0; at < reply.body.size(); at += kPiece) {
          const std::string piece = reply.body.substr(at, kPiece);
          char size[32];
          std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
          if (!Send(fd, size) || !SendBody(fd, piece) || !Send(fd, "\r\n")) return;
        }
        Send(fd, "0\r\n\r\n");
        break;
      }
      case Mode::Endless: {
        if (!Send(fd, head + "Connection: close\r\n\r\n")) break;
        const std::string piece(16 * 1024, 'x');
        // A stop at 1 GB, so a client that never stops reading cannot keep the test forever.
        for (size_t total = 0; total < (size_t{1} << 30); total += piece.size())
          if (!SendBody(fd, piece)) break;
        break;
      }
    }
    shutdown(fd, SHUT_WR);
  }

  int listener_ = -1;
  int port_ = 0;
  std::map<std::string, Reply> routes_;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> sent_{0};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace testing_support
