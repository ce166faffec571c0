#pragma once

#include "platform/scene/component.h"
#include "publisher/records.h"

// The SDK's result messages, in the order of the listener's callbacks. BARE(name) carries nothing that the game reads,
// WITH(name, Record) the record that is read from its JSON text. The SDK sends these names exactly as they are spelled,
// `onInterstitialAdStardPlay` too.
#define VELMO_SDK_MESSAGES(BARE, WITH)                 \
  BARE(onInitSuccess)                                  \
  WITH(onInitFailure, ErrorInfo)                       \
  BARE(onAdInitSuccess)                                \
  WITH(onAdInitFailure, ErrorInfo)                     \
  WITH(onLoginSuccess, UserInfo)                       \
  WITH(onLoginFailure, ErrorInfo)                      \
  BARE(onLogoutSuccess)                                \
  WITH(onLogoutFailure, ErrorInfo)                     \
  BARE(onExitGame)                                     \
  BARE(onContinueGame)                                 \
  BARE(onSubmitRoleInfoSuccess)                        \
  WITH(onSubmitRoleInfoFailure, ErrorInfo)             \
  BARE(onOpenUserCenterSuccess)                        \
  WITH(onOpenUserCenterFailure, ErrorInfo)             \
  BARE(onCloseUserCenter)                              \
  WITH(onRewardedAdStartPlay, AdInfo)                  \
  WITH(onRewardedAdEndPlay, AdInfo)                    \
  WITH(onRewardedAdPlayFailure, AdInfo)                \
  WITH(onRewardedAdClicked, AdInfo)                    \
  WITH(onRewardedAdReward, AdInfo)                     \
  WITH(onRewardedAdClosed, AdInfo)                     \
  WITH(onInterstitialAdStardPlay, AdInfo)              \
  WITH(onInterstitialAdEndPlay, AdInfo)                \
  WITH(onInterstitialAdPlayFailure, AdInfo)            \
  WITH(onInterstitialAdShow, AdInfo)                   \
  WITH(onInterstitialAdShowFailure, AdInfo)            \
  WITH(onInterstitialAdClicked, AdInfo)                \
  WITH(onInterstitialAdClosed, AdInfo)                 \
  WITH(onGetRealNameStatusSuccess, RealNameStatusInfo) \
  WITH(onGetRealNameStatusFailure, ErrorInfo)          \
  BARE(onSubmitGameProgressPointSuccess)               \
  WITH(onSubmitGameProgressPointFailure, ErrorInfo)

namespace lark::velmosdk {

// Receives the SDK's result messages, each a JSON text, and calls the callback of the same name with its record.
class VelmoSDKListener : public Component {
 public:
  void describe(Schema& s) override;

 protected:
#define VELMO_CALLBACK(name) virtual void name() = 0;
#define VELMO_CALLBACK_WITH(name, Record) virtual void name(const Record&) = 0;
  VELMO_SDK_MESSAGES(VELMO_CALLBACK, VELMO_CALLBACK_WITH)
#undef VELMO_CALLBACK
#undef VELMO_CALLBACK_WITH
};

}  // namespace lark::velmosdk
