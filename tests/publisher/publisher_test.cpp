/*
 * Checks the traffic between the VelmoGameDemo script and the Android layer it runs on. Requests
 * go out to a RecordingLayer, which keeps them as text, and answers come in through the bridge and
 * are handled in the next frame. Taking the requests also empties the record, so several tests
 * call requests() first just to drop what the launch has sent. The last test plays without that
 * layer, as on a desktop.
 */
#include "core/game.h"
#include "platform/scene/component_registry.h"
#include "platform/system/bridge.h"
#include "platform/system/json.h"
#include "platform/system/screen.h"
#include "publisher/velmo_game_demo.h"
#include "test_game.h"

namespace lark {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct RecordingLayer : ApplicationLayer {
  std::vector<std::string> requests;

  void serve(std::string_view request, std::span<const Data> arguments) override {
    // Name and arguments become one string, such as requestSdkCloseAccountChange[false], so one
    // comparison covers both and a list of them covers their order.
    requests.push_back(std::string(request) + toJson(Data::ofList({arguments.begin(), arguments.end()})));
  }
};

struct Publisher : testing::Test {
  // The order of these members matters: the layer must exist before the game that is given it, and
  // the script is looked up only once the game has been made.
  std::shared_ptr<RecordingLayer> android = std::make_shared<RecordingLayer>();
  TestGame test{{.edition = "Android", .application = android}};
  VelmoGameDemo& script = *VelmoGameDemo::VelmoGameDemo_;

  std::vector<std::string> requests() { return std::exchange(android->requests, {}); }
  // Returns just the log lines this answer caused, since the events are cleared first. The posted
  // message is handled during the frame, and the check for faults here is what the test with
  // malformed text relies on.
  std::vector<std::string> answer(const std::string& handler, const std::string& json = "") {
    test.events.clear();
    bridge().post(handler, json);
    test.frame();
    EXPECT_EQ(test.faults(), 0);
    return test.events.take(EventKind::log);
  }
};

TEST_F(Publisher, RegistersAtLaunchAndLogsInAtTheTitle) {
  test.wait(6.6);
  EXPECT_THAT(requests(),
              ElementsAre(R"(requestSdkGameProgressPoint["打开游戏",""])",
                          "setMorvaneGameObjectName[\"" + script.object().name + "\"]", "requestSdkLogin[]"));
}

TEST_F(Publisher, ALogoutInABattleReturnsToTheTitleAndLogsInAgain) {
  test.startStage(3);
  test.wait(2);
  // Drops the requests made so far, the first login among them, so that the one expected below
  // must come from the logout.
  requests();
  answer("onLogoutSuccess");
  EXPECT_THAT(requests(), ElementsAre("requestSdkLogin[]"));
  EXPECT_EQ(game().status, Game::GAME_STATUS::Ready);
  EXPECT_FALSE(game().TimeStart);
}

TEST_F(Publisher, EachWrapperSendsItsRequest) {
  requests();
  for (const auto& [wrapper, request] : {
           std::pair{"init", "requestSdkInit[]"},
           {"logout", "requestSdkLogout[]"},
           {"openUserCenter", "requestSdkUserCenter[]"},
           {"playRewardedAd", R"(requestSdkRewardAd[""])"},
           {"playInsterstitialAd", R"(requestSdkInterstitialAd[""])"},
           {"closeRightAgeFloatView", "requestSdkCloseRightAgeFloatView[]"},
           {"setAccountChangeClose", "requestSdkCloseAccountChange[false]"},
       }) {
    // The wrappers are called by name through the schema and without arguments. That is why the
    // advertisement requests carry an empty text and setAccountChangeClose sends false; the
    // successful start afterwards sends true.
    Reader reader{script.object(), *sharedAssets()};
    script.type().schema.methodNamed(Data::ofText(wrapper)).call(script, {}, reader);
    EXPECT_THAT(requests(), ElementsAre(request));
  }
  answer("onInitSuccess");
  EXPECT_THAT(requests(), ElementsAre("requestSdkCloseAccountChange[true]"));
}

TEST_F(Publisher, RoleInformationCarriesTheLastLoginAndItsSignatureIsNeverLogged) {
  requests();
  // Nobody has logged in yet, so there is no role to report and nothing is sent.
  script.submitRoleInfo();
  EXPECT_THAT(requests(), IsEmpty());

  answer("onLoginSuccess", R"({"userId": "first"})");
  EXPECT_THAT(answer("onLoginSuccess", R"({"userId": "42", "vsign": "hush"})"), ElementsAre("Velmo::onLoginSuccess"));
  // Whatever this handler logs, even if that is nothing, must not contain the signature. Its
  // message has no userId, and the role sent below still carries 42.
  EXPECT_THAT(answer("onLoginSucess", R"({"vsign": "hush"})"), Each(Not(HasSubstr("hush"))));
  script.submitRoleInfo();
  EXPECT_THAT(requests(),
              ElementsAre(R"(requestSdkSubmitRoleInfo["login","42","1","1","1","1","1",null,null,null,null])"));
}

TEST_F(Publisher, LogsWhatTheSdkReports) {
  struct Case {
    const char *handler, *json;
    std::vector<std::string> lines;
  };
  const std::string before = "GameDemo onGetRealNameStatusSuccess -- 1";
  const std::string after = "GameDemo onGetRealNameStatusSuccess -- 2";
  // The lines must match exactly and in order. A lost connection adds a line to the failure, and a
  // player who is not verified gets no line about age, although the message gives one.
  const Case cases[] = {
      {"onLoginFailure", R"({"msg": "no"})", {"no"}},
      {"onRewardedAdPlayFailure", R"({"msg": "no", "isDisconnected": false})", {"激励广告播放失败", "no"}},
      {"onInterstitialAdPlayFailure",
       R"({"msg": "no", "isDisconnected": true})",
       {"插屏广告播放失败", "no", "设备未联网"}},
      {"onGetRealNameStatusSuccess", R"({"isReal": false, "age": 30})", {before, "用户未实名认证", after}},
      {"onGetRealNameStatusSuccess",
       R"({"isReal": true, "isAdult": false, "age": 12})",
       {before, "用户已实名认证", "用户未成年", "用户年龄：12", after}},
  };
  for (const Case& c : cases) EXPECT_THAT(answer(c.handler, c.json), ElementsAreArray(c.lines));
}

TEST_F(Publisher, EveryResultSurvivesMalformedText) {
  int handlers = 0;
  for (const Method& method : script.type().schema.methods()) {
    // Handlers are found by their prefix, so a new one is tested without being listed. The total
    // of 32 has to be raised with it, and it also catches a loop that finds none.
    if (!method.name.starts_with("on")) continue;
    ++handlers;
    // Empty text, text cut short, a list instead of an object, an object without fields, and
    // fields of the wrong kind or too large for an integer.
    for (const char* json : {"", "{", "[1]", "{}", R"({"msg": {}, "age": 1e99, "userId": null})"}) {
      answer(method.name, json);
    }
  }
  EXPECT_EQ(handlers, 32);
}

TEST_F(Publisher, TheBackKeyAsksAndOnlyTheAnswerQuits) {
  test.press("Escape");
  // Contains is used because the requests from the launch are still in the list.
  EXPECT_THAT(requests(), Contains("requestSdkExitGame[]"));
  EXPECT_FALSE(screen().quitRequested());
  answer("onExitGame");
  EXPECT_TRUE(screen().quitRequested());
}

TEST(PublisherOnADesktop, EscapeIsNoBackKeyAndQuittingNeedsNoAnswer) {
  TestGame test;
  test.press("Escape");
  EXPECT_FALSE(screen().quitRequested());
  game().OutGame();
  EXPECT_TRUE(screen().quitRequested());
}

}  // namespace
}  // namespace lark
