/*
 * Checks the exchange of messages with a surrounding application: requests go out by name with
 * optional data, and answers are posted to a handler on one named object. Posts are queued and
 * delivered when a frame runs, so a test posts, runs frames and then reads what the listener
 * heard. Two related pieces are covered as well, the forgiving JSON reader and the log of faults.
 */
#include "platform/system/bridge.h"

#include "platform/system/crash_reporter.h"
#include "platform/system/files.h"
#include "platform/system/json.h"
#include "platform/test_world.h"
#include "scratch_folder.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Listener : Component {
  std::vector<std::string> heard;

  // notAHandler is described like the others, but it takes no text, and that alone must make the
  // bridge refuse it.
  void describe(Schema& s) override { METHODS(s, onAnswer, onTrouble, notAHandler); }
  void onAnswer(std::string text) { heard.push_back(text); }
  void onTrouble(std::string text) { fault(text); }
  void notAHandler() { heard.push_back("called"); }
};

// Answers from within serve, while the request is still being made, which shows whether an answer
// waits for the next frame.
struct Echo : ApplicationLayer {
  void serve(std::string_view request, std::span<const Data>) override {
    bridge().post("onAnswer", std::string(request));
  }
};

// The receiver used below, desk, comes second, so delivery to the first Listener found would be
// noticed.
constexpr char kScene[] = "Scene/start: {children: {other: {Listener: {}}, desk: {Listener: {}}}}";

void addListener(ComponentRegistry& registry) { registry.add<Listener>("Listener"); }

TEST(Bridge, TracesARequestThatNothingServes) {
  TestWorld world(kScene, addListener);
  EXPECT_FALSE(bridge().hasApplication());
  bridge().request("login");
  // Data without a value is traced as null, and a request without data as an empty list.
  bridge().request("role", {Data::ofText("1"), Data(), Data::ofBool(true)});
  EXPECT_THAT(world.events.all(EventKind::request), ElementsAre("login []", R"(role ["1",null,true])"));
}

TEST(Bridge, AnswersReachTheNamedObjectInTheNextFrame) {
  TestWorld world(kScene, addListener, {.application = std::make_shared<Echo>()});
  bridge().setReceiver("desk");
  bridge().request("first");
  bridge().request("second");
  // Both answers have been posted by now but must not arrive in the middle of the caller's code.
  EXPECT_THAT(world["desk"].get<Listener>().heard, IsEmpty());
  world.frames(2);
  EXPECT_THAT(world["desk"].get<Listener>().heard, ElementsAre("first", "second"));
  EXPECT_THAT(world["other"].get<Listener>().heard, IsEmpty());
}

TEST(Bridge, ABadMessageDoesNotStopTheNext) {
  TestWorld world(kScene, addListener);
  bridge().setReceiver("desk");
  // The good message comes last, so it is heard only if the three before it did no harm: an
  // unknown handler and one without a text parameter are logged, and one that raises a fault is
  // traced.
  for (const char* handler : {"onNothing", "notAHandler", "onTrouble", "onAnswer"}) bridge().post(handler, "text");
  world.frames(1);
  EXPECT_THAT(world.events.all(EventKind::log), ElementsAre(HasSubstr("onNothing"), HasSubstr("notAHandler")));
  EXPECT_EQ(world.events.take(EventKind::fault).size(), 1u);
  EXPECT_THAT(world["desk"].get<Listener>().heard, ElementsAre("text"));
}

TEST(JsonObject, ReadsWhatItCanAndDefaultsTheRest) {
  // The id is larger than a signed 64-bit integer can hold, so as a number it falls back to 0
  // while its digits survive as text. A number in quotes still reads as an integer, and a list is
  // not text.
  const JsonObject good(R"({"id": 12345678901234567890, "age": "17", "real": true, "msg": "\u597d", "list": [1]})");
  EXPECT_EQ(good.text("id"), "12345678901234567890");
  EXPECT_EQ(good.integer("id"), 0);
  EXPECT_EQ(good.integer("age"), 17);
  EXPECT_TRUE(good.flag("real"));
  EXPECT_EQ(good.text("msg"), "好");
  EXPECT_EQ(good.text("list"), "");
  // Empty and cut-off input, JSON that is not an object, and a number too large for a double give
  // the default instead of an error.
  for (const char* bad : {"", "{\"msg\": \"cut", "[1]", "7", "{\"msg\": 1e999}"}) {
    EXPECT_EQ(JsonObject(bad).text("msg"), "") << bad;
  }
}

TEST(CrashReporter, OnceEnabledWritesEachFaultOnceBesideTheSave) {
  // Declared before the world, so it is destroyed after it and the folder outlasts whatever the
  // world writes there.
  const ScratchFolder folder;
  TestWorld world(kScene, addListener, {.saveFile = folder / "save.json"});
  // Comes before enable and must therefore be missing from the file.
  trace(EventKind::fault, "early");
  crashReporter().enable();
  for (const char* what : {"first", "first", "second"}) trace(EventKind::fault, what);
  world.events.clear();
  // A log that was never written reads as empty text and fails the check below.
  const std::string log = readFile(folder / "faults.log").value_or("");
  EXPECT_THAT(split(log, "\n"), ElementsAre(testing::EndsWith("first"), testing::EndsWith("second")));
}

}  // namespace
}  // namespace lark
