/*
 * Takes a TcpClient through its whole life against a plain socket on the same machine: refused,
 * connected, talking and closed.
 */
#include "platform/system/tcp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <future>

namespace lark {
namespace {

TEST(TcpClient, TalksToAServerUntilItIsClosed) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one, which getsockname then tells.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  const int port = ntohs(address.sin_port);

  TcpClient client;
  EXPECT_THROW(client.connect("nowhere", port), std::runtime_error);
  EXPECT_THROW(client.connect("127.0.0.1", port), std::runtime_error) << "nothing listens yet";
  EXPECT_THROW(client.send("early"), std::runtime_error);
  EXPECT_EQ(client.remoteEndPoint(), "");

  // Once the socket listens, the system completes a connection before accept is called, so one
  // thread can play both sides.
  listen(listener, 1);
  client.connect("127.0.0.1", port);
  const int server = accept(listener, nullptr, nullptr);
  EXPECT_EQ(client.remoteEndPoint(), "127.0.0.1:" + std::to_string(port));

  char buffer[16];
  client.send("ping");
  ASSERT_EQ(read(server, buffer, sizeof buffer), 4);
  ASSERT_EQ(write(server, "pong!", 5), 5);
  EXPECT_EQ(std::string(buffer, client.receive(buffer)), "pong!");

  // Closing must wake a receive that blocks in another thread, which then returns 0.
  auto waiting = std::async(std::launch::async, [&] { return client.receive(buffer); });
  client.close();
  EXPECT_EQ(waiting.get(), 0u);
  EXPECT_THROW(client.send("late"), std::runtime_error);
  close(server);
  close(listener);
}

}  // namespace
}  // namespace lark
