/*
 * Wraps one POSIX stream socket. connect parses the numeric address, opens the socket and notes
 * both end points as text; send and receive then block on it. close only shuts the connection
 * down, and the destructor gives the descriptor back. So socket_ stays set after close, and a
 * second connect fails with EISCONN.
 */
#include "platform/system/tcp_client.h"

#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace lark {
namespace {

constexpr int kHighestPort = 65535;

[[noreturn]] void fail(int error) { throw std::system_error(error, std::generic_category()); }

// The query is getsockname or getpeername, which share a signature. The numeric flags avoid a name
// lookup.
std::string endPoint(int socket, int (*query)(int, sockaddr*, socklen_t*)) {
  // Large enough for an address of any family, IPv4 or IPv6.
  sockaddr_storage storage{};
  auto* address = reinterpret_cast<sockaddr*>(&storage);
  socklen_t size = sizeof storage;
  char host[NI_MAXHOST], port[NI_MAXSERV];
  if (query(socket, address, &size) != 0) return {};
  if (getnameinfo(address, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV) != 0) return {};
  return fmt::format("{}:{}", host, port);
}

}  // namespace

TcpClient::~TcpClient() {
  if (socket_ >= 0) ::close(socket_);
}

void TcpClient::connect(const std::string& address, int port) {
  if (socket_ >= 0) fail(EISCONN);
  const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (port < 0 || port > kHighestPort ||
      getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    throw std::runtime_error(fmt::format("'{}:{}' is not an IP address and port", address, port));
  }
  // Frees the list on the failing paths too.
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> server(found, freeaddrinfo);

  // Close-on-exec keeps the connection from leaking into programs that the process starts.
  socket_ = socket(server->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) fail(errno);
  if (::connect(socket_, server->ai_addr, server->ai_addrlen) != 0) {
    // Saved first, as close may overwrite errno. Setting socket_ back to -1 allows another
    // attempt.
    const int error = errno;
    ::close(std::exchange(socket_, -1));
    fail(error);
  }
  local_ = endPoint(socket_, getsockname);
  remote_ = endPoint(socket_, getpeername);
}

void TcpClient::send(std::string_view bytes) {
  if (socket_ < 0) fail(ENOTCONN);
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a broken connection would raise SIGPIPE, which by default
    // ends the process. This way it fails with EPIPE.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) fail(errno);
    // The kernel may take only part of the bytes, so the loop goes on with the rest. An
    // interrupted call took none and is repeated.
    if (sent > 0) bytes.remove_prefix(sent);
  }
}

std::size_t TcpClient::receive(std::span<char> buffer) {
  for (;;) {
    const ssize_t received = recv(socket_, buffer.data(), buffer.size(), 0);
    if (received >= 0) return received;
    // A signal is no reason to stop waiting; other errors look to the caller like an end of the
    // connection.
    if (errno != EINTR) return 0;
  }
}

// The descriptor stays ours until destruction, so a receiving thread can never read from a reused one.
void TcpClient::close() {
  if (socket_ >= 0) shutdown(socket_, SHUT_RDWR);
}

}  // namespace lark
