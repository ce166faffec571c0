/*
 * Logs a test server's messages from a background thread, and ties the physics step to the time
 * scale. The reader thread borrows the client held in `Connection`, so dropping `connection_` has
 * to end the thread first.
 */
#include "core/debug_tools.h"

#include <thread>

#include "platform/script.h"
#include "platform/system/tcp_client.h"

namespace lark {
namespace {

constexpr float kFullSpeedStep = 0.02f;

void logUntilClosed(TcpClient& client) {
  std::array<char, 1024> resultBuffer;
  while (const std::size_t count = client.receive(resultBuffer)) {
    // Built from `count`, because the buffer has no terminator and may still hold the tail of a
    // longer message.
    logLine("客户端收到服务器消息 : " + std::string(resultBuffer.data(), count));
  }
}

// At scale 0.2 the step is 0.004, which keeps 50 steps to a real second.
void matchStepToScale() { gameClock().setStepLength(kFullSpeedStep * gameClock().scale()); }

void toggleScale(float slow) { setTimeScale(gameClock().scale() == 1 ? slow : 1); }

}  // namespace

struct ToServer::Connection {
  // Closing ends the blocked read, so that the thread can be joined.
  ~Connection() { localClient.close(); }

  // Declared before the thread: members are destroyed in reverse, so the join finishes while the
  // client still exists.
  TcpClient localClient;
  std::jthread receiveThread;
};

void ToServer::describe(Schema& s) {
  FIELDS(s, serverAddress, port);
  METHODS(s, SendMessageToServer);
}

void ToServer::InitClientSocket() {
  connection_ = std::make_shared<Connection>();
  TcpClient& client = connection_->localClient;
  try {
    client.connect(serverAddress, port);
    connection_->receiveThread = std::jthread(logUntilClosed, std::ref(client));
    logLine("客户端-->服务端完成,开启接收消息线程");
  } catch (const std::runtime_error& error) {
    logLine(std::string("客户端连接服务器异常: ") + error.what());
  }
  logLine("连接到服务器 本地地址端口:" + client.localEndPoint() + "  远程服务器端口:" + client.remoteEndPoint());
}

void ToServer::SendMessageToServer() {
  try {
    // Thrown into the catch below, so a missing connection and a failed send are logged alike.
    if (!connection_) throw std::runtime_error("not connected");
    connection_->localClient.send("Hello Server, This is Client!");
  } catch (const std::runtime_error& error) {
    logLine(std::string("发送消息时服务器产生异常: ") + error.what());
  }
}

void TimeRate::describe(Schema& s) {
  FIELDS(s, t);
  METHODS(s, TimeSpeed);
}

void TimeRate::onStep(float) { matchStepToScale(); }

void TimeRate::onFrame(float) {
  if (t == Flicker::Fifth) {
    toggleScale(0.2f);
    matchStepToScale();
  } else if (t == Flicker::Tenth) {
    toggleScale(0.1f);
  }
}

}  // namespace lark
