#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

// Aids for developers. The shipped scene carries neither.
namespace lark {

// Connects to a test server and logs whatever it sends.
class ToServer : public Component {
 public:
  std::string serverAddress;
  int port = 0;

  void SendMessageToServer();

  void describe(Schema& s) override;
  void onStart() override { InitClientSocket(); }
  void onDestroy() override { connection_.reset(); }

 private:
  struct Connection;

  void InitClientSocket();

  std::shared_ptr<Connection> connection_;
};

// Keeps the physics step in proportion to the time scale, and can flicker into slow motion.
struct TimeRate : Component {
  enum class Flicker { None, Fifth, Tenth };

  Flicker t = Flicker::None;

  void TimeSpeed(Flicker flicker) { t = flicker; }

  void describe(Schema& s) override;
  void onStep(float dt) override;
  void onFrame(float dt) override;
};

}  // namespace lark
