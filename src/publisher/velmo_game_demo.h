#pragma once

#include <optional>
#include <string>

#include "publisher/velmo_sdk_listener.h"

namespace lark {

// The game's side of the publisher's services: it sends the game's requests and acts on the few answers that matter.
class VelmoGameDemo : public velmosdk::VelmoSDKListener {
 public:
  static inline Ref<VelmoGameDemo> VelmoGameDemo_;

  // The SDK confirms before the application ends. Where there is none, it ends at once.
  void exit();
  void login();
  // Nothing before the first login.
  void submitRoleInfo();
  void openUserCenter();
  void submitGameProgressPoint(const std::string& point, const std::string& extra);

  void describe(Schema& s) override;
  void onLoad() override { VelmoGameDemo_ = this; }
  void onStart() override;
  void onFrame(float dt) override;

 private:
#define VELMO_CALLBACK(name) void name() override;
#define VELMO_CALLBACK_WITH(name, Record) void name(const velmosdk::Record&) override;
  VELMO_SDK_MESSAGES(VELMO_CALLBACK, VELMO_CALLBACK_WITH)
#undef VELMO_CALLBACK
#undef VELMO_CALLBACK_WITH

  // The last login. Not described, since it holds a secret.
  std::optional<velmosdk::UserInfo> usetInfo;
};

}  // namespace lark
