/*
 * Connects the game with the publisher's SDK: requests go out through VelmoSDK, and answers come
 * back as messages that end in the callbacks here. onStart names this object as the receiver, so
 * it has to run before an answer can arrive. A successful login fills usetInfo, which
 * submitRoleInfo then reads. A logout calls GotoLogin and requests a new login, and leaving the
 * game ends in requestQuit. The remaining callbacks write to the log or do nothing.
 */
#include "publisher/velmo_game_demo.h"

#include "core/game.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/system/bridge.h"
#include "platform/system/screen.h"
#include "publisher/velmo_sdk.h"

namespace lark {

using namespace velmosdk;

namespace {

// The SDK's own message follows the heading, and a lost connection adds a third line because it
// comes as a separate flag.
void logPlayFailure(std::string_view what, const AdInfo& ad) {
  logLine(what);
  logLine(ad.msg);
  if (ad.isDisconnected) logLine("设备未联网");
}

}  // namespace

// The base adds the SDK's messages; the rest are requests that can be called by name. Those that
// need no state of this component are bound straight to VelmoSDK.
void VelmoGameDemo::describe(Schema& s) {
  VelmoSDKListener::describe(s);
  METHODS(s, exit, login, submitRoleInfo, openUserCenter, submitGameProgressPoint);
  s.method("init", &VelmoSDK::init);
  s.method("logout", &VelmoSDK::logout);
  s.method("playRewardedAd", &VelmoSDK::playRewardedAd, std::string());
  s.method("playInsterstitialAd", &VelmoSDK::playInsterstitialAd, std::string());
  s.method("closeRightAgeFloatView", &VelmoSDK::closeRightAgeFloatView);
  s.method("setAccountChangeClose", &VelmoSDK::setAccountChangeClose, false);
}

void VelmoGameDemo::onStart() { VelmoSDK::setListener(this); }

// Escape is Android's back key. On a desktop it only closes menus.
void VelmoGameDemo::onFrame(float) {
  if (bridge().hasApplication() && input().keyReleased("Escape")) exit();
}

// --- Requests

void VelmoGameDemo::exit() {
  VelmoSDK::exit();
  // With no application the request gets no answer, so the callback that would follow the SDK's
  // confirmation is called right here.
  if (!bridge().hasApplication()) onExitGame();
}

void VelmoGameDemo::login() { VelmoSDK::login(); }

void VelmoGameDemo::submitRoleInfo() {
  if (!usetInfo) return;
  // The fields not named here, such as power and balance, go out as null. The record can live on
  // the stack, because submitRoleInfo copies its texts before it returns.
  const RoleInfo role{.scene = "login",
                      .roleId = usetInfo->userId,
                      .roleName = "1",
                      .roleLevel = "1",
                      .serverId = "1",
                      .serverName = "1",
                      .vipLevel = "1"};
  VelmoSDK::submitRoleInfo(&role);
}

void VelmoGameDemo::openUserCenter() { VelmoSDK::openUserCenter(); }

void VelmoGameDemo::submitGameProgressPoint(const std::string& point, const std::string& extra) {
  VelmoSDK::submitGameProgressPoint(point, extra);
}

// --- Answers that the game acts on

void VelmoGameDemo::onInitSuccess() { VelmoSDK::setAccountChangeClose(true); }

// Logs a fixed text and not the record, as that holds vsign. The record lives only for this call,
// hence the copy; a later login replaces it.
void VelmoGameDemo::onLoginSuccess(const UserInfo& user) {
  logLine("Velmo::onLoginSuccess");
  usetInfo = user;
}

void VelmoGameDemo::onLogoutSuccess() {
  game().GotoLogin();
  login();
}

// Reached by the SDK's answer, or straight from exit where there is no application.
void VelmoGameDemo::onExitGame() { screen().requestQuit(); }

// --- Answers that need nothing

void VelmoGameDemo::onAdInitSuccess() {}
// The listener's callbacks are pure virtual, so even an ignored answer needs a body, or this class
// could not be instantiated.
void VelmoGameDemo::onContinueGame() {}
void VelmoGameDemo::onCloseUserCenter() {}

// --- Answers that are only logged, in the words that the publisher's support looks for

void VelmoGameDemo::onInitFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onAdInitFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onLoginFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onLogoutFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onSubmitRoleInfoSuccess() { logLine("角色信息提交成功"); }
void VelmoGameDemo::onSubmitRoleInfoFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onOpenUserCenterSuccess() { logLine("个人中心打开成功"); }
void VelmoGameDemo::onOpenUserCenterFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onGetRealNameStatusFailure(const ErrorInfo& error) { logLine(error.msg); }
void VelmoGameDemo::onSubmitGameProgressPointSuccess() { logLine("游戏进度打点上报成功"); }

void VelmoGameDemo::onRewardedAdStartPlay(const AdInfo&) { logLine("激励广告开始播放"); }
void VelmoGameDemo::onRewardedAdEndPlay(const AdInfo&) { logLine("激励广告结束播放"); }
void VelmoGameDemo::onRewardedAdPlayFailure(const AdInfo& ad) { logPlayFailure("激励广告播放失败", ad); }
void VelmoGameDemo::onRewardedAdClicked(const AdInfo&) { logLine("激励广告被点击了"); }
void VelmoGameDemo::onRewardedAdReward(const AdInfo&) { logLine("激励广告激励回调"); }
void VelmoGameDemo::onRewardedAdClosed(const AdInfo&) { logLine("激励广告被关闭了"); }

void VelmoGameDemo::onInterstitialAdStardPlay(const AdInfo&) { logLine("插屏广告开始播放"); }
void VelmoGameDemo::onInterstitialAdEndPlay(const AdInfo&) { logLine("插屏广告结束播放"); }
void VelmoGameDemo::onInterstitialAdPlayFailure(const AdInfo& ad) { logPlayFailure("插屏广告播放失败", ad); }
void VelmoGameDemo::onInterstitialAdShow(const AdInfo&) { logLine("插屏广告被展示了"); }
void VelmoGameDemo::onInterstitialAdClicked(const AdInfo&) { logLine("插屏广告被点击了"); }
void VelmoGameDemo::onInterstitialAdClosed(const AdInfo&) { logLine("插屏广告被关闭了"); }

void VelmoGameDemo::onInterstitialAdShowFailure(const AdInfo& ad) {
  logLine("插屏广告展示失败");
  logLine(ad.msg);
}

void VelmoGameDemo::onSubmitGameProgressPointFailure(const ErrorInfo& error) {
  logLine("游戏进度打点上报失败");
  logLine(error.msg);
}

// isAdult and age are logged only when isReal is set. The numbered lines frame the report
// whichever branch runs.
void VelmoGameDemo::onGetRealNameStatusSuccess(const RealNameStatusInfo& status) {
  logLine("GameDemo onGetRealNameStatusSuccess -- 1");
  if (status.isReal) {
    logLine("用户已实名认证");
    logLine(status.isAdult ? "用户已成年" : "用户未成年");
    logLine("用户年龄：" + std::to_string(status.age));
  } else {
    logLine("用户未实名认证");
  }
  logLine("GameDemo onGetRealNameStatusSuccess -- 2");
}

}  // namespace lark
