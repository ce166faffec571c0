/*
 * Checks when component handlers, object handles, pooled copies and coroutine sequences begin and
 * end. Components and sequences write lines to the world's log, and diary takes them out, so a
 * check sees only what happened since the one before it. Building a world already creates and
 * starts what is active in its scene. Later changes partly wait for a frame: starts come with the
 * next one, and destruction at its end.
 */
#include "platform/test_world.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Logs each handler as "name:handler".
struct Diarist : Component {
  bool timed = false;
  ObjectRef partner;

  void describe(Schema& s) override { FIELDS(s, timed, partner); }
  void note(const char* what) const { logLine(object().name + ":" + what); }
  // Handlers that run again and again stay silent unless asked for, so they don't crowd the tests
  // of creation and destruction.
  void noteTimed(const char* what) const {
    if (timed) note(what);
  }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onStep(float) override { noteTimed("step"); }
  void onFrame(float) override { noteTimed("frame"); }
  void onAfterFrame(float) override { noteTimed("after"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// Behaves like its base; it is a separate type so that it can have a rank of its own.
struct LateDiarist : Diarist {};

struct Follower : Component {
  ObjectRef leader;
  int frames = 0;

  void describe(Schema& s) override { FIELDS(s, leader); }
  void onFrame(float) override {
    // A dead leader faults here, before the count goes up, so frames counts only the handlers that
    // got to their end.
    object().setPosition(leader->position());
    ++frames;
  }
};

void addComponents(ComponentRegistry& registry) {
  registry.add<Diarist>("Diarist");
  registry.add<LateDiarist, Diarist>("LateDiarist");
  registry.add<Follower>("Follower");
}

std::vector<std::string> diary(TestWorld& world) { return world.events.take(EventKind::log); }

TEST(LifeCycle, CreatesAllByRankBeforeAnyStartAndRunsHandlersInPhases) {
  TestWorld world(R"(
    Scene/start:
      children:
        b: {LateDiarist: {timed: true}}
        a: {Diarist: {timed: true}}
        asleep: {active: false, Diarist: {timed: true}})",
                  addComponents);
  // The scene lists b first, yet a leads in each phase, because the order goes by component rank.
  // The inactive object gets no handler at all.
  EXPECT_THAT(diary(world), ElementsAre("a:create", "a:enable", "b:create", "b:enable", "a:start", "b:start"));

  world.frames(1, 0.04f);
  // A frame of 0.04 s holds two fixed steps. Each step passes over both components before the next
  // step begins, and the frame handlers follow.
  EXPECT_THAT(diary(world),
              ElementsAre("a:step", "b:step", "a:step", "b:step", "a:frame", "b:frame", "a:after", "b:after"));

  setTimeScale(0);
  world.frames(1);
  EXPECT_THAT(diary(world), ElementsAre("a:frame", "b:frame", "a:after", "b:after"));
}

TEST(LifeCycle, CreatesAndStartsOnceAndDestroysAtTheEndOfTheFrame) {
  // The object a is active itself but lies under an inactive parent, so its creation waits until
  // top is shown.
  TestWorld world("Scene/start: {children: {top: {active: false, children: {a: {Diarist: {}}}}}}", addComponents);
  const ObjectRef a = findObject("top/a");
  const Ref<Diarist> diarist = a->get<Diarist>();

  world["top"].show();
  world["top"].show();
  EXPECT_THAT(diary(world), ElementsAre("a:create", "a:enable"));
  world.frames(1);
  world["top"].hide();
  world["top"].show();
  world.frames(1);
  // Hiding and showing within one frame still runs both handlers, but neither onCreate nor onStart
  // comes a second time.
  EXPECT_THAT(diary(world), ElementsAre("a:start", "a:disable", "a:enable"));

  world["top"].destroyAfter(5);
  world["top"].destroy();
  // The object is only marked so far, so its handles hold until the frame ends.
  EXPECT_TRUE(a && diarist);
  world.frames(1);
  EXPECT_THAT(diary(world), ElementsAre("a:disable", "a:destroy"));
  EXPECT_FALSE(a || diarist);
}

TEST(LifeCycle, AStaleHandleIsAFaultThatEndsOnlyItsHandler) {
  TestWorld world(R"(
    Thing/blank: {}
    Scene/start:
      children:
        gone: {}
        pack: {children: {lost: {Follower: {leader: gone}}, fine: {Follower: {leader: ..}}}})",
                  addComponents);
  world["gone"].destroy();
  world.frames(1);
  for (int i = 0; i < 10; ++i) instantiate(loadTemplate("Thing/blank"));  // One of them takes over its cell.
  world.frames(1);

  EXPECT_THAT(world.events.take(EventKind::fault), ElementsAre(HasSubstr("pack/lost")));
  // Both followers ran in the first frame, since gone lived until its end. In the second, lost
  // faulted before counting.
  EXPECT_EQ(world["lost"].get<Follower>().frames, 1);
  EXPECT_EQ(world["fine"].get<Follower>().frames, 2);
}

constexpr char kPoolWorld[] = R"(
  Thing/shot:
    position: [1, 2, 3]
    Diarist: {partner: tail}
    children: {tail: {}}
  Scene/start: {children: {holder: {position: [10, 0, 0]}}})";

TEST(Pool, ReusesACopyWithTheTemplatesPoseAndItsOwnChildren) {
  TestWorld world(kPoolWorld, addComponents);
  Object& first = spawn(loadTemplate("Thing/shot"));
  // The template's reference to tail has to lead to the copy's own child.
  EXPECT_EQ(first.get<Diarist>().partner.get(), first.findBelow("tail"));
  first.moveBy({5, 5, 5});
  const auto life = first.life();
  despawn(first);
  despawn(first);
  world.frames(1);
  // The second despawn does nothing. There is no start, as the copy went back before its first
  // frame, and no destroy, as the pool keeps it.
  EXPECT_THAT(diary(world), ElementsAre("shot:create", "shot:enable", "shot:disable"));
  EXPECT_FALSE(findObject("shot"));

  Object& again = spawn(loadTemplate("Thing/shot"), world["holder"]);
  EXPECT_EQ(&again, &first);
  // The address is the same, so only the life number tells the two uses apart.
  EXPECT_NE(again.life(), life);
  // The earlier move is undone: the template's (1, 2, 3) is added to the holder's (10, 0, 0).
  EXPECT_EQ(again.position(), Vec3(11, 2, 3));

  again.get<Diarist>().timed = true;
  EXPECT_FALSE(spawn(again).get<Diarist>().timed) << "a pooled copy stands for its template";
}

TEST(Pool, KeepsTheEarliestReturnAndDropsItWhenTheObjectComesBackSooner) {
  TestWorld world(kPoolWorld, addComponents);
  Object& shot = spawn(loadTemplate("Thing/shot"));
  for (const float delay : {2.0f, 1.0f, 3.0f}) despawnAfter(shot, delay);
  world.run(0.98f);
  EXPECT_TRUE(shot.isActive());
  world.run(0.02f);
  EXPECT_FALSE(shot.isActive());

  // The pool hands the same object out again each time. The return due after 1 s belongs to a use
  // that despawn ends, so it must not hit the next one.
  despawnAfter(spawn(shot), 1);
  despawn(shot);
  spawn(shot);
  world.run(4);
  EXPECT_TRUE(shot.isActive());
}

TEST(Pool, SurvivesDestructionFromOutsideAndDestroysWhatItNeverMade) {
  TestWorld world(kPoolWorld, addComponents);
  Object& source = loadTemplate("Thing/shot");
  const ObjectRef child = spawn(source, world["holder"]);
  const ObjectRef doomed = spawn(source);
  const ObjectRef plain = instantiate(source);
  despawnAfter(child, 1);
  // Takes child along while its timed return is still pending.
  world["holder"].destroy();
  doomed->destroy();
  despawn(doomed);
  // Made by instantiate and not by the pool, so it is destroyed instead of kept.
  despawn(plain);
  const ObjectRef fresh = spawn(source);
  world.run(2);
  EXPECT_FALSE(child || doomed || plain);
  EXPECT_TRUE(fresh && fresh->isActive());
}

Sequence tick(std::string name, float gap) {
  for (;;) {
    logLine(name);
    co_await Wait{gap};
  }
}

Sequence stumble() {
  // The wait puts the fault into a later frame, outside the call to startSequence.
  co_await Wait{0};
  ObjectRef()->show();
}

Sequence awaitStumble() {
  co_await stumble();
  logLine("went on");
}

Sequence blink(Object& owner) {
  // Ends the very sequence that is running. It still gets as far as its next wait, but showing the
  // owner again does not bring it back.
  owner.hide();
  owner.show();
  co_await Wait{0};
  logLine("went on");
}

struct Sequences : testing::Test {
  TestWorld world{"Scene/start: {children: {top: {children: {a: {Diarist: {}}}}}}", addComponents};
  Diarist& owner = world["a"].get<Diarist>();

  // Drops the lines logged while the world was built.
  void SetUp() override { world.events.clear(); }
  int count(std::string_view line) const { return world.events.count(EventKind::log, line); }
};

TEST_F(Sequences, ResumeInStartingOrderOnceAFrameInScaledTime) {
  owner.startSequence(tick("slow", 0.1f));
  const SequenceHandle fast = owner.startSequence(tick("fast", 0));
  EXPECT_THAT(diary(world), ElementsAre("slow", "fast"));
  world.frames(2, 0.05f);
  // With 0.05 s a frame, slow is due in the second frame and goes before fast because it was
  // started first.
  EXPECT_THAT(diary(world), ElementsAre("fast", "slow", "fast"));

  setTimeScale(0);
  world.frames(20);
  EXPECT_THAT(diary(world), IsEmpty());

  fast.cancel();
  setTimeScale(0.5f);
  world.run(0.2f);
  // At half speed, 0.2 s counts as 0.1 s, just one gap of slow.
  EXPECT_THAT(diary(world), ElementsAre("slow"));
}

TEST_F(Sequences, EndForGoodWhenAnAncestorIsDeactivated) {
  owner.startSequence(tick("before", 0));
  world["top"].hide();
  owner.startSequence(tick("while hidden", 0));
  world["top"].show();
  owner.startSequence(blink(owner.object()));
  world.frames(3);
  // The one line comes from startSequence, which runs a sequence up to its first wait at once.
  EXPECT_EQ(count("before"), 1);
  EXPECT_EQ(count("while hidden"), 0);
  EXPECT_EQ(count("went on"), 0);
}

TEST_F(Sequences, AFaultEndsTheWholeChainAndNoOther) {
  owner.startSequence(awaitStumble());
  owner.startSequence(tick("other", 0));
  world.frames(3);
  EXPECT_THAT(world.events.take(EventKind::fault), ElementsAre(HasSubstr("top/a")));
  EXPECT_EQ(count("went on"), 0);
  // One line at the start and one in each of three frames.
  EXPECT_EQ(count("other"), 4);
}

}  // namespace
}  // namespace lark
