/*
 * Checks how the heroine moves: her speed in flight, the edges of the view, wind, nets and
 * waterfalls, and the running mode with its jumps. A test typically starts with her in control,
 * pushes a key, stick or mouse button for a set time, and compares where she ends up or which clip
 * her animator plays. Input takes effect as frames pass, so a frame, a wait or a hold comes
 * between an input and the check of its result.
 */
#include "core/camera_shake.h"
#include "hero/in_game.h"
#include "hero/pattern_run.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "test_flight.h"

namespace lark {
namespace {

// Halved where it is used, which allows 0.0625 units, about 0.02 s of flight.
constexpr float kTwoSteps = 0.125f;

TEST(Flight, HasOneSpeedAtAnyFrameRateByKeyOrStickInEveryEdition) {
  for (const InputDevice device : kKeyboardAndController) {
    for (const auto& [fps, edition] : {std::pair{30, "PC"}, {60, "Android"}, {300, "PC"}, {300, "Ios"}}) {
      SCOPED_TRACE(testing::Message() << fps << " fps, " << edition);
      HeadlessOptions options;
      options.fps = fps;
      options.edition = edition;
      TestFlight play(device, options);
      const Vec3 start = play.position();
      play.holdFor(kRight, 1);
      play.holdFor(kUp, 0.4);
      // One second right makes 3 units and 0.4 s up makes 1.2; this wait would show her drifting
      // on after the release.
      play.wait(0.5);
      EXPECT_NEAR(play.position().x - start.x, 3, kTwoSteps / 2);
      EXPECT_NEAR(play.position().y - start.y, 1.2, kTwoSteps / 2);
    }
  }
}

TEST(Flight, ReachesEveryCornerOfEveryFramingAndStaysInView) {
  for (const int width : {960, 1280, 1680}) {
    HeadlessOptions options;
    options.width = width;
    TestFlight play(InputDevice::Keyboard, options);
    for (const Framing framing : {Framing::Close, Framing::Boss, Framing::Stage, Framing::Wide}) {
      CameraShake::IScam_atk(framing);
      for (const auto& [across, along] : {std::pair{kLeft, kUp}, {kRight, kDown}}) {
        SCOPED_TRACE(testing::Message() << width << " wide, framing " << static_cast<int>(framing) << ", "
                                        << along.key);
        play.push(across);
        play.holdFor(along, 6);
        play.push(across, false);
        const Vec3 head = play.position() + Vec3{0, 0.25, 0};
        EXPECT_TRUE(isOnScreen(head + Vec3{0.2, 0, 0}));
        EXPECT_TRUE(isOnScreen(play.position() - Vec3{0.2, 0.15, 0}));
        const Vec3 seen = mainCamera().worldToViewport(play.position());
        // The centre of the view is 0.5, so she must come within 0.08 of its width from a side and
        // within 0.12 of its height from the top or bottom.
        EXPECT_GT(std::abs(seen.x - 0.5), 0.42);
        EXPECT_GT(std::abs(seen.y - 0.5), 0.38);
      }
    }
  }
}

TEST(Flight, SheStartsWhollyInViewOnANarrowScreen) {
  HeadlessOptions options;
  options.width = 960;
  TestGame play(options);
  play.startEmptyStage(2);
  // waitUntil returns false when the time runs out first, so this passes if the point left of her
  // stays in view for the whole 5 s.
  EXPECT_FALSE(play.waitUntil([] { return !isOnScreen(TestFlight::position() - Vec3{0.4, 0, 0}); }, 5));
}

TEST(Flight, SheKeepsHerLeanWhileSheFires) {
  TestFlight play;
  play.push(kFire);
  for (const auto& [grip, lean] : {std::pair{kRight, "Fly_f_Bool"}, {kLeft, "Fly_b_Bool"}, {kUp, "idle"}}) {
    play.push(grip);
    play.wait(0.1);
    EXPECT_FALSE(play.waitUntil([shown = lean] { return heroine().wings->state() != shown; }, 0.5)) << lean;
    play.push(grip, false);
  }
}

TEST(Flight, WindCarriesHerUntilSheLeavesItOrTheBattle) {
  TestFlight play;
  const Vec3 start = play.position();
  play.place("layer: zone, scale: 2, Trap_Feng: {type: UpRight}").destroyAfter(2);
  play.wait(2);
  const Vec3 blown = play.position() - start;
  EXPECT_NEAR(blown.x, 0.38, 0.1);
  EXPECT_NEAR(blown.y, blown.x, 1e-3);

  // A zone that is cleared away with its stage reports no exit.
  Object& gale = play.place("layer: zone, scale: 9, Trap_Feng: {type: Down}");
  // The wind must have touched her before it is destroyed, or there would be no leftover push to
  // look for.
  play.wait(0.1);
  gale.destroy();
  game().INGAME_Level();
  play.wait(4);
  play.takeOff();
  EXPECT_EQ(play.position(), start);
}

TEST(Flight, ANetHoldsHerAndAWaterfallSplashesOnHer) {
  TestFlight play;
  Object& net = play.place("layer: trap, Trap_Wangzi: {}", {0.1, 0});
  play.holdFor(kRight, 1);
  // Free, she would have flown 3 units; the net 0.1 away stops her at its own position.
  EXPECT_EQ(play.position(), net.position());
  net.destroy();

  play.place("layer: zone, tag: Pubu");
  play.wait(0.1);
  EXPECT_TRUE(heroine().ef_shuihua->isActive());
  play.holdFor(kRight, 0.5);
  EXPECT_FALSE(heroine().ef_shuihua->isActive());
}

TEST(Running, SheLandsJumpsRollsAndFliesAgain) {
  TestFlight play;
  const auto jump = [&] {
    for (const bool down : {true, false}) input().feed(MouseButtonEvent{MouseButton::Right, down, {0, 0}});
    play.wait(0.2);
  };
  play.place("layer: ground, BoxCollider: {size: [20, 1], trigger: false}", {0, -1.5});
  game().FlyOrRun();
  play.wait(1);
  const float ground = play.position().y;
  EXPECT_NEAR(ground, -0.9, 0.05);

  jump();
  EXPECT_GT(play.position().y, ground + 0.5);
  // The second jump comes 0.2 s after the first, while she is still in the air, and becomes a
  // roll, which has several clips, hence the prefix.
  jump();
  EXPECT_THAT(heroine().ani->state(), testing::StartsWith("Jump_roll"));

  play.wait(3);
  EXPECT_EQ(heroine().ani->state(), "run");
  jump();
  EXPECT_EQ(heroine().ani->state(), "Jump_up");

  // Called in mid-jump: flying again must stop both the rise and the fall, so her position stays
  // the same for a second.
  game().FlyOrRun();
  play.wait(0.1);
  const Vec3 hovering = play.position();
  play.wait(1);
  EXPECT_EQ(play.position(), hovering);
}

TEST(Running, TheTapRunnerJumpsAtATapAndRollsAtTheNext) {
  TestFlight play;
  auto& runner = play.place("Body: {}, PatternRun: {force: 3, forcerun: 5}", {2, 0}).get<PatternRun>();
  runner.rigibody = &runner.object().get<Body>();
  runner.ani = heroine().ani;
  runner.ani->play("run");
  runner.patternrun();
  EXPECT_EQ(runner.ani->state(), "run");

  for (const auto& [pose, lift] : {std::pair{"Jump_up", 5}, {"Jump_roll", 3}}) {
    for (const bool down : {true, false}) input().feed(MouseButtonEvent{MouseButton::Left, down, {0, 0}});
    play.frame();
    // The first tap gives the upward speed forcerun, 5, and the second gives force, 3. It is read
    // before another frame can change it.
    runner.patternrun();
    EXPECT_EQ(runner.rigibody->velocity.y, lift);
    play.frame();
    EXPECT_THAT(runner.ani->state(), testing::StartsWith(pose));
  }
}

TEST(Heroine, HasAClipForEveryPoseThatIsAskedOfHer) {
  TestFlight play;
  for (const char* pose :
       {"Idle",       "Open",       "Fly",        "Fly_f",     "Fly_b",     "run",        "Run",
        "Run_f",      "Run_b",      "Jump_up",    "Jump_dowm", "Jump_down", "Jump_roll",  "Jump_roll_b",
        "Jump_roll2", "Jump_roll3", "Attack01",   "Attack02",  "Attack03",  "Attack03_1", "Attack03_2",
        "Attack03_3", "Attack03_4", "Attack03_5", "Attack04",  "Skill01",   "Skill02",    "Skill03",
        "Skill04",    "Super",      "Hit_fly",    "Hit_run",   "Dead",      "Fly_win",    "WinToFly"}) {
    // A pose counts as found if the state changes, so she first takes a different one. The
    // std::string makes this a comparison of text, not of pointers.
    heroine().ani->play(pose == std::string("Dead") ? "Open" : "Dead");
    const std::string before = heroine().ani->state();
    heroine().ani->play(pose);
    EXPECT_NE(heroine().ani->state(), before) << pose;
  }
}

}  // namespace
}  // namespace lark
