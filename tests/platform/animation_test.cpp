/*
 * Builds an owl from YAML text with the clips a test hands in, drives its player, and compares
 * state names, poses and traced events at chosen moments. A test sets a state first, since the
 * change shows only once the world has run; stateAfter does both the running and the reading.
 * Expected poses are the resting values in the owl's template combined with what the clip adds,
 * multiplies or replaces. Curves are also read and evaluated by themselves, and the last test
 * plays the clips of the default assets folder one by one.
 */
#include <fstream>
#include <sstream>

#include "app/paths.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/assets/asset_library.h"
#include "platform/physics/collider.h"
#include "platform/render/graphic.h"
#include "platform/test_world.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives clips something to act on besides the transform: a picture and a number to animate, and
// methods to call at a given time.
struct Crier : Graphic {
  PictureName picture;
  float loudness = 5;
  Curve curve;

  void describe(Schema& s) override {
    // The owl's template also sets color, which is not in Crier's own list and has to come from
    // Graphic.
    Graphic::describe(s);
    FIELDS(s, picture, loudness, curve);
    METHODS(s, cry, leave);
  }
  void cry(const std::string& what) { logLine(what); }
  // Called from within a playing clip, so the clip's own object goes away while its calls are
  // being made.
  void leave() { despawn(object()); }
};

void addComponents(ComponentRegistry& registry) { registry.add<Crier, Graphic>("Crier"); }

// A pooled owl with those clips.
struct OwlWorld : TestWorld {
  // The player's name and fields are pasted in front of the clips, so fields must be empty or end
  // with a comma, as in "range: 5, ". The base is built first, which is why the template can
  // already be spawned for owl.
  explicit OwlWorld(const std::string& clips, const std::string& player = "Animator", const std::string& fields = "")
      : TestWorld(R"(
Scene/start: {}
Clip/flap: {time: 0.2, loop: true, rotation: {keys: [0, 40, 0], ease: linear}}
Owl:
  Crier: {picture: 🦉, color: [1, 1, 1, 0.8]}
  children:
    wing: {position: [1, 2], rotation: 10, scale: [-2, 2]}
    claw: {BoxCollider: {enabled: false}}
    spark: {active: false}
  )" + player + ": {" +
                      fields + "clips: {" + clips + "}}",
                  addComponents),
        owl(spawn(loadTemplate("Owl"))) {}

  Animator& animator() const { return owl.get<Animator>(); }
  Object& wing() const { return *owl.findBelow("wing"); }
  bool clawIsOut() const { return owl.findBelow("claw")->get<Collider>().enabled(); }
  // Asks for ClipPlayer and not Animator, so that it also works in a world whose player is a
  // Figure.
  std::string stateAfter(float seconds) {
    run(seconds);
    return owl.get<ClipPlayer>().state();
  }

  Object& owl;
};

// One clip for each rule of switching: Peck is another name for Bite, Land leads on to Run, Roar
// must be played out, Open holds its end, and Dead can't be left by a trigger or a bool.
constexpr const char* kStates = R"(
  idle: {}, Run: {loop: true}, Fly: {loop: true}, Bite: {time: 0.2}, Peck: Bite, Land: {time: 0.2, next: Run},
  Roar: {time: 0.4, finish: true}, Open: {time: 0.2, hold: true, wing.x: [0, 1], calls: {0: Crier.cry open}},
  Dead: {time: 0.2, final: true})";

TEST(Curve, PassesThroughItsKeysInTheWayOfItsEase) {
  struct Case {
    const char* written;
    float time, value;
  };
  TestWorld world("Scene/start: {children: {owner: {}}}");
  const auto library = AssetLibrary::fromText("");
  Reader reader{world["owner"], *library};
  // Keys in a list are spread evenly over 0 to 1, and keys with times may come in any order.
  // Without a named ease the curve is smooth: [0, 4] at 0.25 gives 4 * (3 * 0.25^2 - 2 * 0.25^3) =
  // 0.625. Times outside the keys give the nearest end, so 7 gives 4.
  for (const Case& c :
       {Case{"3", 0.5f, 3}, Case{"[0, 4, 0]", 0.5f, 4}, Case{"[0, 4]", 0.25f, 0.625f}, Case{"[0, 4]", 7, 4},
        Case{"[0, 4, 4, 0]", 0.5f, 4}, Case{"{0.5: 2, 1: 4}", 0, 2}, Case{"{1: 4, 0: 2, ease: linear}", 0.25f, 2.5f},
        Case{"{keys: [1, 2], ease: step}", 0.49f, 1}, Case{"{keys: [1, 2], ease: step}", 0.5f, 2},
        Case{"{keys: [0, 1], ease: out}", 0.5f, 0.875f}, Case{"{keys: [0, 1], ease: overshoot}", 0.58f, 1.1f}}) {
    const auto curve = readAs<Curve>(parseYaml(c.written, "curve"), reader);
    EXPECT_NEAR(curve.at(c.time), c.value, 1e-3) << c.written;
    // What write returns must read back as the same curve, hence the exact comparison here and the
    // tolerance above.
    EXPECT_EQ(readAs<Curve>(curve.write(), reader).at(c.time), curve.at(c.time)) << c.written;
  }
}

TEST(Animator, TriggersPlayTheirClipAndReturnToTheLastLoop) {
  OwlWorld world(kStates);
  Animator& animator = world.animator();
  // A name without a clip is ignored and leaves the state alone.
  animator.trigger("Nothing");
  EXPECT_EQ(world.stateAfter(0.1f), "idle");

  animator.trigger("Peck");
  EXPECT_EQ(world.stateAfter(0.16f), "Bite");
  // A trigger for the clip that is already playing does nothing: 0.16 + 0.08 is past Bite's 0.2
  // seconds, so idle is back. The text after the expectation is shown only when it fails.
  animator.trigger("Bite");
  EXPECT_EQ(world.stateAfter(0.08f), "idle") << "it was restarted";

  animator.trigger("Land");
  EXPECT_EQ(world.stateAfter(0.3f), "Run");
  // Land went on to Run, which loops and so becomes the state to return to in place of idle.
  animator.trigger("Bite");
  EXPECT_EQ(world.stateAfter(0.3f), "Run");

  animator.play("Bite");
  world.run(0.16f);
  // Unlike trigger, play starts the clip over: 0.32 seconds after the first call Bite is still on,
  // though it lasts 0.2.
  animator.play("Bite");
  EXPECT_EQ(world.stateAfter(0.16f), "Bite");
  EXPECT_EQ(world.events.count(EventKind::animator, "Owl Peck"), 1);
}

TEST(Animator, ATriggerLatchesUntilItCanBeUsedAndNothingLeavesAFinalState) {
  OwlWorld world(kStates);
  Animator& animator = world.animator();
  animator.trigger("Roar");
  // Roar has finish set, so Bite waits until 0.4 seconds and is then the state at 0.5.
  animator.trigger("Bite");
  EXPECT_EQ(world.stateAfter(0.3f), "Roar");
  EXPECT_EQ(world.stateAfter(0.2f), "Bite");

  animator.trigger("Roar");
  world.run(0.1f);
  // A final clip doesn't wait as Bite did: Roar has far more than 0.02 seconds left, and Dead
  // still cuts in.
  animator.trigger("Dead");
  EXPECT_EQ(world.stateAfter(0.02f), "Dead");
  animator.trigger("Bite");
  animator.setBool("Fly", true);
  EXPECT_EQ(world.stateAfter(1), "Dead");

  // Hiding and showing the object is the way out of a final state. It also forgets the bool set
  // above, or Fly would follow and not idle.
  world.owl.hide();
  world.owl.show();
  EXPECT_EQ(world.stateAfter(0.1f), "idle");
}

TEST(Animator, ABoolsStateLastsWhileItIsOnAndOtherClipsPassOverIt) {
  OwlWorld world(kStates);
  Animator& animator = world.animator();
  animator.trigger("Bite");
  world.run(0.1f);
  // A bool doesn't cut a triggered clip short: Bite plays to 0.2 seconds and Fly takes over after
  // it.
  animator.setBool("Fly", true);
  animator.setBool("Nothing", true);
  EXPECT_EQ(world.stateAfter(0.06f), "Bite");
  EXPECT_EQ(world.stateAfter(0.1f), "Fly");

  animator.setBool("Open", true);
  EXPECT_EQ(world.stateAfter(1), "Open");
  animator.setBool("Open", true);
  animator.trigger("Bite");
  EXPECT_EQ(world.stateAfter(0.1f), "Bite");
  EXPECT_EQ(world.stateAfter(0.24f), "Open");
  // Bite ended about 0.14 seconds ago, less than Open's 0.2, so a restarted Open would still be on
  // its way. It resumes at its held end instead, 1 at rest plus 1, and neither cries nor is traced
  // again.
  EXPECT_FLOAT_EQ(world.wing().localPosition().x, 2);
  EXPECT_THAT(world.events.all(EventKind::log), ElementsAre("open"));
  EXPECT_EQ(world.events.count(EventKind::animator, "Owl Open"), 1);

  // Fly was never switched off, so it shows again as soon as Open is gone.
  animator.setBool("Open", false);
  EXPECT_EQ(world.stateAfter(0.02f), "Fly");
  animator.setBool("Fly", false);
  EXPECT_EQ(world.stateAfter(0.02f), "idle");
}

TEST(Clip, WorksFromTheRestingValuesAndGivesThemBackHoweverItEnds) {
  // Ways for a clip to stop: running out, being replaced, its object going back to the pool, and
  // its player being switched off and on.
  const std::function<void(OwlWorld&)> endings[] = {
      [](OwlWorld& world) { world.run(1); },
      [](OwlWorld& world) {
        world.animator().trigger("Other");
        world.run(0.1f);
      },
      [](OwlWorld& world) {
        despawn(world.owl);
        // The pool must hand out the same object again, or world.owl would no longer refer to the
        // owl that is checked afterwards.
        ASSERT_EQ(&spawn(loadTemplate("Owl")), &world.owl);
      },
      [](OwlWorld& world) {
        world.animator().setEnabled(false);
        world.run(1);
        // A disabled player leaves the pose where it stood, but collider switches are undone at
        // once. The pose goes back to rest when the player is enabled again.
        EXPECT_FLOAT_EQ(world.wing().localPosition().y, 3) << "the pose is frozen";
        EXPECT_FALSE(world.clawIsOut());
        world.animator().setEnabled(true);
      },
  };
  for (const auto& end : endings) {
    OwlWorld world(R"(Other: {}, Bite: {time: 0.8, wing: {y: [0, 1, 0], rotation: 20, scale: [1, 2, 1]}, alpha: 0.5,
      picture: 🦅, Crier.loudness: [0, 9, 0], claw.collider: {0.3: true}, spark.active: true})");
    const Crier& crier = world.owl.get<Crier>();
    const auto look = [&] {
      // The angle is rounded because the tuples are compared exactly and it is worked out from a
      // rotation.
      return std::tuple(world.wing().localPosition(), std::round(angleAboutZ(world.wing().localRotation())),
                        world.wing().localScale(), crier.color.a, crier.picture.name, crier.loudness, world.clawIsOut(),
                        world.owl.findBelow("spark")->isActive());
    };
    const auto rest = look();
    world.animator().trigger("Bite");
    world.run(0.2f);
    // The collider's key is at 0.3, so at 0.2 seconds it is still off.
    EXPECT_FALSE(world.clawIsOut());
    world.run(0.2f);
    // Halfway through, position and rotation are added to rest (2 + 1 = 3, 10 + 20 = 30), while
    // scale and alpha multiply it (-2 * 2 = -4, 0.8 * 0.5 = 0.4). Loudness and picture replace the
    // resting value, so 9 and not 5 + 9.
    EXPECT_EQ(look(), decltype(rest)({1, 3, 0}, 30, {-4, 4, 1}, 0.4f, "🦅", 9, true, true));
    end(world);
    EXPECT_EQ(look(), rest) << "ending " << &end - endings;
  }
}

TEST(Clip, BlendsFromThePoseBeforeAndLetsAScriptMoveTheSameObject) {
  OwlWorld world("idle: {x: 1}, Duck: {loop: true, fade: 0.2, y: -1}");
  world.run(0.1f);
  // The clip's offset sits on top of the script's move, giving 10 + 1. Halfway through the 0.2
  // second fade idle's x has shrunk to 0.5 and Duck's y has grown to -0.5; afterwards only the 10
  // and the -1 remain.
  world.owl.moveBy({10, 0, 0});
  world.animator().trigger("Duck");
  world.run(0.1f);
  EXPECT_NEAR(world.owl.position().x, 10.5f, 1e-4);
  EXPECT_NEAR(world.owl.position().y, -0.5f, 1e-4);
  world.run(0.2f);
  EXPECT_EQ(world.owl.position(), Vec3(10, -1, 0));
}

TEST(Clip, PartsKeepTheirOwnPeriodAndAmbientClipsRunUnderEveryState) {
  OwlWorld world("always: {wing: Clip/flap}, Long: {time: 2, claw: Clip/flap, wing.rotation: 5}");
  world.run(0.1f);
  world.animator().trigger("Long");
  // Long is 1.1 seconds in, and flap repeats every 0.2 seconds whatever the length of the clip
  // around it, so the claw stands at its peak, 0.1 into a round.
  world.run(1.1f);
  EXPECT_NEAR(angleAboutZ(world.owl.findBelow("claw")->localRotation()), 40, 0.01);
  world.run(0.1f);
  // The ambient flap has been running for 1.3 seconds, again 0.1 into a round, so its 40 adds to
  // the resting 10 and Long's 5.
  EXPECT_NEAR(angleAboutZ(world.wing().localRotation()), 10 + 40 + 5, 0.01);
}

TEST(Clip, SkipsNoCallInALongFrameAndStopsWhenACallEndsIt) {
  OwlWorld world(R"(idle: {time: 0.04, calls: {0.03: Crier.cry b, 0: Crier.cry a}},
    Leave: {claw.collider: true, calls: {0.01: Crier.leave, 0.02: Crier.cry late}})");
  // One frame of 0.1 seconds covers two and a half rounds of 0.04: a at 0, b at 0.03, a at 0.04, b
  // at 0.07, a at 0.08. Calls go by time, not by the order they are written in.
  world.frames(1, 0.1f);
  EXPECT_THAT(world.events.take(EventKind::log), ElementsAre("a", "b", "a", "b", "a"));
  world.animator().trigger("Leave");
  // The frame reaches past 0.02, but the call at 0.01 despawns the owl, so the later cry must not
  // happen and the collider goes back to off.
  world.frames(2, 0.1f);
  EXPECT_THAT(world.events.take(EventKind::log), IsEmpty());
  EXPECT_FALSE(world.clawIsOut());
}

TEST(Clip, OnlyAnUnscaledPlayerRunsWhileTheGameIsPaused) {
  for (const bool unscaled : {false, true}) {
    OwlWorld world("Open: {start: true, hold: true, x: [0, 1]}", "Animator", unscaled ? "unscaled: true, " : "");
    // With time stopped only a player that ignores the time scale can get to the end of Open,
    // which starts without a trigger.
    setTimeScale(0);
    world.run(1.1f);
    EXPECT_EQ(world.owl.position().x, unscaled ? 1 : 0);
  }
}

TEST(Clip, OutOfRangeItStillSwitchesAndCalls) {
  OwlWorld world("idle: {wing.y: 1, claw.collider: true, calls: {0: Crier.cry hoot}}", "Animator", "range: 5, ");
  // Beyond the range of 5 the wing is not moved, but colliders and calls still work because the
  // game may depend on them. At x 4 the pose is applied again.
  world.owl.setPosition({6, 0, 0});
  world.run(0.1f);
  EXPECT_EQ(world.wing().localPosition().y, 2);
  EXPECT_TRUE(world.clawIsOut());
  EXPECT_THAT(world.events.all(EventKind::log), ElementsAre("hoot"));
  world.owl.setPosition({4, 0, 0});
  world.run(0.02f);
  EXPECT_EQ(world.wing().localPosition().y, 3);
}

TEST(Clip, ARandomPhaseSetsCopiesApartWithoutADraw) {
  OwlWorld world("idle: {wing.y: [0, 1]}", "Animator", "randomPhase: true, ");
  Object& other = spawnAt(loadTemplate("Owl"), Vec3{1, 1, 0});
  seedRandom(3);
  // Notes the number that seed 3 gives first. After seeding again and running the clips the next
  // number must be the same, so the phases may not be drawn from the shared sequence.
  const int expected = randomInt(0, 1000000);
  seedRandom(3);
  world.run(0.1f);
  EXPECT_NE(world.wing().localPosition().y, other.findBelow("wing")->localPosition().y);
  EXPECT_EQ(randomInt(0, 1000000), expected);
}

TEST(Clip, MistakesAreLoadErrorsThatSayWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"A: {wnig.x: 1}", "did you mean 'wing'"},
      {"A: {wing.rotaton: 1}", "did you mean 'rotation'"},
      {"A: {hodl: true}", "did you mean 'hold'"},
      {"A: {Crier.loudnes: 1}", "did you mean 'loudness'"},
      {"A: {picture: nowhere}", "nowhere"},
      {"A: {wing.alpha: 0}", "no graphic"},
      {"A: {wing.collider: true}", "no collider"},
      {"A: {next: Idle}, idle: {}", "did you mean 'idle'"},
      {"A: B", "unknown clip 'B'"},
      {"A: Clip/flop", "did you mean 'Clip/flap'"},
      {"A: {time: 1, x: {2: 0}}", "a key at 2"},
      {"A: {time: 0}", "above 0"},
      {"A: {loop: true, hold: true}", "loops"},
      {"A: {calls: {0: Crier.sing}}", "sing"},
  };
  for (const auto& [clips, message] : cases) {
    EXPECT_THAT([&] { OwlWorld world(clips); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(":10"), HasSubstr(message))));
  }
}

TEST(Figure, PlaysWhatIsSetThenWhatWasAddedAndStaysOnTheLastPose) {
  OwlWorld world("run: {time: 0.4}, jump: {time: 0.2, wing.y: [0, 1]}", "Figure");
  Figure& figure = world.owl.get<Figure>();
  world.owl.hide();
  // Set while hidden, the animation has to survive until the object is shown.
  figure.set("run", true);
  world.owl.show();
  EXPECT_EQ(world.stateAfter(0.5f), "run");
  // The added animation waits for the current round of run to end: at 0.7 seconds run is in its
  // second round, which lasts until 0.8.
  figure.add("jump", false);
  EXPECT_EQ(world.stateAfter(0.2f), "run");
  EXPECT_EQ(world.stateAfter(1), "jump");
  EXPECT_EQ(world.wing().localPosition().y, 3);

  figure.add("run", true);
  // Setting an animation drops what was queued; otherwise run would follow the 0.2 seconds of
  // jump.
  figure.set("jump", false);
  EXPECT_EQ(world.stateAfter(1), "jump");
}

// Nothing else loads a general clip until something uses it.
TEST(Clip, EveryGeneralClipLoadsAndMovesSomething) {
  std::ostringstream text;
  text << std::ifstream(defaultAssetsFolder() + "/clips.yaml").rdbuf();
  const std::vector<std::string> paths = AssetLibrary::fromText(text.str())->paths();
  // A file that can't be read gives empty text and no paths, and the loop below would then pass
  // without checking a clip.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    TestWorld world(text.str() + "Scene/start: {children: {it: {Crier: {}, Animator: {clips: {A: " + path + "}}}}}",
                    addComponents);
    Object& it = world["it"];
    const auto look = [&] {
      return std::tuple(it.localPosition(), it.localRotation(), it.localScale(), it.get<Crier>().color,
                        it.get<Crier>().flash);
    };
    const auto rest = look();
    it.get<Animator>().trigger("A");
    bool moved = false;
    for (int frame = 0; frame < 150; ++frame) {
      world.frames(1);
      // Compared after each frame, because a clip may be back at rest by the end.
      moved |= look() != rest;
    }
    EXPECT_TRUE(moved) << path;
  }
}

}  // namespace
}  // namespace lark
