#pragma once

#include <optional>
#include <string>

// What crosses the bridge to and from the publisher's SDK.
namespace lark::velmosdk {

// A field left unset is sent as null.
struct RoleInfo {
  std::optional<std::string> scene, roleId, roleName, roleLevel, serverId, serverName, vipLevel, power, createTime,
      balance, currency;
};

struct UserInfo {
  std::string userId, userName;
  std::string vsign;  // The login's signature: a secret, never to be logged.
  std::string time;
};

struct ErrorInfo {
  std::string msg;
};

struct RealNameStatusInfo {
  bool isReal = false, isAdult = false;
  int age = 0;
};

struct AdInfo {
  std::string msg, placementId;
  bool isDisconnected = false;
};

}  // namespace lark::velmosdk
