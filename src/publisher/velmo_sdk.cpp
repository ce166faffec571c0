/*
 * Turns each request into a named bridge call with its arguments packed as Data. No call here
 * returns a result; answers go to the object whose name setListener gave to the bridge, so that
 * call comes before any request whose answer matters. The request names and the order of the
 * arguments are what the other side goes by.
 */
#include "publisher/velmo_sdk.h"

#include "platform/scene/object.h"
#include "platform/system/bridge.h"
#include "platform/system/log.h"
#include "publisher/velmo_sdk_listener.h"

namespace lark::velmosdk {

// The listener is passed on by its object's name and not as a pointer, so a later rename is not
// carried over from here. A null listener leaves the earlier receiver in place.
void VelmoSDK::setListener(const VelmoSDKListener* listener) {
  if (!listener) return logLine("set VelmoSDKListener error, listener is null");
  bridge().setReceiver(listener->object().name);
  if (!bridge().hasApplication()) return logLine("set VelmoSDKListener error, current activity is null");
  bridge().request("setMorvaneGameObjectName", {Data::ofText(listener->object().name)});
}

void VelmoSDK::init() { bridge().request("requestSdkInit"); }

void VelmoSDK::login() { bridge().request("requestSdkLogin"); }

void VelmoSDK::logout() { bridge().request("requestSdkLogout"); }

void VelmoSDK::exit() { bridge().request("requestSdkExitGame"); }

void VelmoSDK::submitRoleInfo(const RoleInfo* roleInfo) {
  if (!roleInfo) return logLine("call submitRoleInfo error, roleInfo is null");
  const RoleInfo& role = *roleInfo;
  std::vector<Data> arguments;
  // The fields go by position. An unset one still takes its place as an empty Data; left out, it
  // would shift all that follow.
  for (const auto& field : {role.scene, role.roleId, role.roleName, role.roleLevel, role.serverId, role.serverName,
                            role.vipLevel, role.power, role.createTime, role.balance, role.currency}) {
    arguments.push_back(field ? Data::ofText(*field) : Data());
  }
  bridge().request("requestSdkSubmitRoleInfo", std::move(arguments));
}

void VelmoSDK::openUserCenter() { bridge().request("requestSdkUserCenter"); }

void VelmoSDK::playRewardedAd(const std::string& placementId) {
  bridge().request("requestSdkRewardAd", {Data::ofText(placementId)});
}

void VelmoSDK::playInsterstitialAd(const std::string& placementId) {
  bridge().request("requestSdkInterstitialAd", {Data::ofText(placementId)});
}

void VelmoSDK::closeRightAgeFloatView() { bridge().request("requestSdkCloseRightAgeFloatView"); }

void VelmoSDK::setAccountChangeClose(bool isClose) {
  bridge().request("requestSdkCloseAccountChange", {Data::ofBool(isClose)});
}

void VelmoSDK::submitGameProgressPoint(const std::string& point, const std::string& extra) {
  bridge().request("requestSdkGameProgressPoint", {Data::ofText(point), Data::ofText(extra)});
}

}  // namespace lark::velmosdk
