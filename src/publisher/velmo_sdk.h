#pragma once

#include <string>

namespace lark::velmosdk {

class VelmoSDKListener;
struct RoleInfo;

// The requests to the publisher's SDK. Each is sent and forgotten; answers come to the listener as messages.
// Without the Android application layer they do nothing.
namespace VelmoSDK {

void setListener(const VelmoSDKListener* listener);
void init();
void login();
void logout();
void exit();
void submitRoleInfo(const RoleInfo* roleInfo);
void openUserCenter();
void playRewardedAd(const std::string& placementId);
void playInsterstitialAd(const std::string& placementId);
void closeRightAgeFloatView();
void setAccountChangeClose(bool isClose);
void submitGameProgressPoint(const std::string& point, const std::string& extra);

}  // namespace VelmoSDK
}  // namespace lark::velmosdk
