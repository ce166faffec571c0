/*
 * Runs the socket client against a real listener on loopback, then against addresses where no
 * connection can be made, reading its log each time. A last test measures how many fixed steps fit
 * into a real second at half speed.
 */
#include "core/debug_tools.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/components.h"
#include "platform/test_world.h"

namespace lark {
namespace {

using testing::Contains;
using testing::StartsWith;

TestWorld clientOf(const std::string& address, int port) {
  return TestWorld("Scene/start: {children: {client: {ToServer: {serverAddress: " + address +
                       ", port: " + std::to_string(port) + "}}}}",
                   addCoreComponents);
}

TEST(ToServer, GreetsAServerAndLogsItsAnswer) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  // The port was left at 0 for the system to choose, so it has to be read back before the client
  // can be told where to connect.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

  TestWorld world = clientOf("127.0.0.1", ntohs(address.sin_port));
  const int server = accept(listener, nullptr, nullptr);
  world["client"].get<ToServer>().SendMessageToServer();
  // Zeroed and read one byte short of its size, so the text always ends in a null for the string
  // comparison.
  char greeting[64]{};
  ASSERT_GT(read(server, greeting, sizeof greeting - 1), 0);
  EXPECT_STREQ(greeting, "Hello Server, This is Client!");

  // Over loopback the answer has arrived when `write` returns, and destroying the client waits for its thread.
  ASSERT_EQ(write(server, "hello", 5), 5);
  world["client"].destroy();
  world.frames(1);
  EXPECT_THAT(world.events.all(EventKind::log), Contains("客户端收到服务器消息 : hello"));
  close(server);
  close(listener);
}

TEST(ToServer, OutlivesAFailedConnection) {
  for (const char* address : {"127.0.0.1", "nonsense"}) {
    // Port 1 is expected to refuse the connection, and "nonsense" is not an address at all; both
    // must give the same three log lines, in this order.
    TestWorld world = clientOf(address, 1);
    world["client"].get<ToServer>().SendMessageToServer();
    EXPECT_THAT(world.events.all(EventKind::log), testing::ElementsAre(StartsWith("客户端连接服务器异常: "),
                                                                       "连接到服务器 本地地址端口:  远程服务器端口:",
                                                                       StartsWith("发送消息时服务器产生异常: ")));
  }
}

TEST(TimeRate, KeepsTheStepRateInRealTime) {
  TestWorld world("Scene/start: {children: {rate: {TimeRate: {}}}}", addCoreComponents);
  setTimeScale(0.5f);
  world.run(1);
  const auto steps = gameClock().stepNumber();
  world.run(1);
  // One real second at scale 0.5 is half a second of game time, so 50 steps mean each covers 0.01
  // s of it.
  EXPECT_EQ(gameClock().stepNumber() - steps, 50u);
}

}  // namespace
}  // namespace lark
