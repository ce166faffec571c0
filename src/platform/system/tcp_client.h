#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lark {

// A blocking TCP connection. One thread may receive while another sends or closes; it must be done before the
// client is destroyed.
class TcpClient {
 public:
  TcpClient() = default;
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;
  ~TcpClient();

  // To a numeric IP address, once. Both throw a std::runtime_error that says why.
  void connect(const std::string& address, int port);
  void send(std::string_view bytes);

  // Waits for bytes and tells how many came: 0 once the connection is closed or broken.
  std::size_t receive(std::span<char> buffer);
  // Also ends a `receive` that is waiting.
  void close();

  // "ADDRESS:PORT", or empty if it never connected.
  const std::string& localEndPoint() const { return local_; }
  const std::string& remoteEndPoint() const { return remote_; }

 private:
  int socket_ = -1;
  std::string local_, remote_;
};

}  // namespace lark
