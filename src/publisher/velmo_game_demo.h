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
  using AdInfo = velmosdk::AdInfo;
  using ErrorInfo = velmosdk::ErrorInfo;

  void onInitSuccess() override;
  void onInitFailure(const ErrorInfo& error) override;
  void onAdInitSuccess() override {}
  void onAdInitFailure(const ErrorInfo& error) override;
  void onLoginSuccess(const velmosdk::UserInfo& user) override;
  void onLoginFailure(const ErrorInfo& error) override;
  void onLogoutSuccess() override;
  void onLogoutFailure(const ErrorInfo& error) override;
  void onExitGame() override;
  void onContinueGame() override {}
  void onSubmitRoleInfoSuccess() override;
  void onSubmitRoleInfoFailure(const ErrorInfo& error) override;
  void onOpenUserCenterSuccess() override;
  void onOpenUserCenterFailure(const ErrorInfo& error) override;
  void onCloseUserCenter() override {}
  void onRewardedAdStartPlay(const AdInfo& ad) override;
  void onRewardedAdEndPlay(const AdInfo& ad) override;
  void onRewardedAdPlayFailure(const AdInfo& ad) override;
  void onRewardedAdClicked(const AdInfo& ad) override;
  void onRewardedAdReward(const AdInfo& ad) override;
  void onRewardedAdClosed(const AdInfo& ad) override;
  void onInterstitialAdStardPlay(const AdInfo& ad) override;
  void onInterstitialAdEndPlay(const AdInfo& ad) override;
  void onInterstitialAdPlayFailure(const AdInfo& ad) override;
  void onInterstitialAdShow(const AdInfo& ad) override;
  void onInterstitialAdShowFailure(const AdInfo& ad) override;
  void onInterstitialAdClicked(const AdInfo& ad) override;
  void onInterstitialAdClosed(const AdInfo& ad) override;
  void onGetRealNameStatusSuccess(const velmosdk::RealNameStatusInfo& status) override;
  void onGetRealNameStatusFailure(const ErrorInfo& error) override;
  void onSubmitGameProgressPointSuccess() override;
  void onSubmitGameProgressPointFailure(const ErrorInfo& error) override;

  // The last login. Not described, since it holds a secret.
  std::optional<velmosdk::UserInfo> usetInfo;
};

}  // namespace lark
