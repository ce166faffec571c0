#pragma once

#include "platform/scene/component.h"
#include "publisher/records.h"

namespace lark::velmosdk {

// Receives the SDK's result messages, each a JSON text, and calls the callback of the same name with its record.
class VelmoSDKListener : public Component {
 public:
  void describe(Schema& s) override;

 protected:
  virtual void onInitSuccess() = 0;
  virtual void onInitFailure(const ErrorInfo& error) = 0;
  virtual void onAdInitSuccess() = 0;
  virtual void onAdInitFailure(const ErrorInfo& error) = 0;
  virtual void onLoginSuccess(const UserInfo& user) = 0;
  virtual void onLoginFailure(const ErrorInfo& error) = 0;
  virtual void onLogoutSuccess() = 0;
  virtual void onLogoutFailure(const ErrorInfo& error) = 0;
  virtual void onExitGame() = 0;
  virtual void onContinueGame() = 0;
  virtual void onSubmitRoleInfoSuccess() = 0;
  virtual void onSubmitRoleInfoFailure(const ErrorInfo& error) = 0;
  virtual void onOpenUserCenterSuccess() = 0;
  virtual void onOpenUserCenterFailure(const ErrorInfo& error) = 0;
  virtual void onCloseUserCenter() = 0;
  virtual void onRewardedAdStartPlay(const AdInfo& ad) = 0;
  virtual void onRewardedAdEndPlay(const AdInfo& ad) = 0;
  virtual void onRewardedAdPlayFailure(const AdInfo& ad) = 0;
  virtual void onRewardedAdClicked(const AdInfo& ad) = 0;
  virtual void onRewardedAdReward(const AdInfo& ad) = 0;
  virtual void onRewardedAdClosed(const AdInfo& ad) = 0;
  virtual void onInterstitialAdStardPlay(const AdInfo& ad) = 0;  // Sic: the SDK sends this name.
  virtual void onInterstitialAdEndPlay(const AdInfo& ad) = 0;
  virtual void onInterstitialAdPlayFailure(const AdInfo& ad) = 0;
  virtual void onInterstitialAdShow(const AdInfo& ad) = 0;
  virtual void onInterstitialAdShowFailure(const AdInfo& ad) = 0;
  virtual void onInterstitialAdClicked(const AdInfo& ad) = 0;
  virtual void onInterstitialAdClosed(const AdInfo& ad) = 0;
  virtual void onGetRealNameStatusSuccess(const RealNameStatusInfo& status) = 0;
  virtual void onGetRealNameStatusFailure(const ErrorInfo& error) = 0;
  virtual void onSubmitGameProgressPointSuccess() = 0;
  virtual void onSubmitGameProgressPointFailure(const ErrorInfo& error) = 0;
};

}  // namespace lark::velmosdk
