/*
 * Checks shape distances, collider bounds, contact handlers, layers and moving bodies in small
 * scenes. Witness logs the contacts it is told of, and contactsIn runs some steps and takes the
 * log out, so a check sees only lines that are new. What a test moves, switches or spawns between
 * two calls shows up in the contacts of the next step. The order of the lines is part of what is
 * checked.
 */
#include "platform/physics/physics.h"

#include "platform/physics/body.h"
#include "platform/test_world.h"
#include "playtest/bench.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Logs each contact as "name handler other".
struct Witness : Component {
  bool stays = false, spent = false, faulty = false;

  void describe(Schema& s) override { FIELDS(s, stays, spent, faulty); }
  void note(const char* what, Collider& other) const { logLine(object().name + what + other.object().name); }

  // The note and the despawn come before the fault, so both have happened by the time it ends the
  // handler.
  void onTriggerEnter(Collider& other) override {
    note(" enter ", other);
    if (spent) despawn(object());
    if (faulty) fault("broken");
  }
  void onTriggerStay(Collider& other) override {
    if (stays) note(" stay ", other);
  }
  void onTriggerExit(Collider& other) override { note(" exit ", other); }
  void onCollisionEnter(Collider& other) override { note(" land ", other); }
  void onCollisionExit(Collider& other) override { note(" leave ", other); }
};

// Fires one shot from a step handler.
struct Gun : Component {
  void onStep(float) override {
    spawn(loadTemplate("Shot"));
    // Without this, each further step would spawn another shot.
    setEnabled(false);
  }
};

// Places itself only when it starts.
struct LateArrival : Component {
  void onStart() override { object().setPosition({5, 0, 0}); }
};

struct World : TestWorld {
  explicit World(const std::string& yaml)
      : TestWorld(yaml, [](ComponentRegistry& registry) {
          registry.add<Witness>("Witness");
          registry.add<Gun>("Gun");
          registry.add<LateArrival>("LateArrival");
        }) {}

  // With 0 steps it only takes out what earlier frames have logged.
  std::vector<std::string> contactsIn(int steps) {
    frames(steps);
    return events.take(EventKind::log);
  }
};

TEST(Outlines, MeasureTheGapBetweenAnyTwoShapes) {
  const Vec2 right{1, 0}, up{0, 1}, diagonal = glm::normalize(Vec2{1, 1});
  // A square from -1 to 1. An outline is a box grown by its radius: with no half size it is a
  // circle, and with one side of zero it is a capsule.
  const Outline square{.halfSize = {1, 1}};
  struct Case {
    const char* what;
    Outline a, b;
    float distance;
    // Points from b towards a.
    Vec2 normal;
  };
  // A negative distance is the depth of the overlap. The circles are 5 apart, less the radii 1 and
  // 2, which leaves 2. From the square's corner to (2, 2) is 1.4142, less 1.2 is 0.2142. The
  // diamond reaches 1.4142 down from 3, and the square's top is at 1, which leaves 0.5858. The
  // upright beam ends at 5 and the lying one begins at 4.4, so they overlap by 0.6.
  for (const Case& c : std::vector<Case>{
           {"circles", {.center = {3, 4}, .radius = 1}, {.radius = 2}, 2, {0.6f, 0.8f}},
           {"circle off a corner", {.center = {2, 2}, .radius = 1.2f}, square, 0.2142f, diagonal},
           {"circle inside", {.center = {0.8f, 0}, .radius = 0.1f}, square, -0.3f, right},
           {"sunk box", {{0.5f, 1.4f}, right, {0.5f, 0.5f}}, square, -0.1f, up},
           {"diamond on its tip", {{0, 3}, diagonal, {1, 1}}, square, 0.5858f, up},
           {"capsule off a corner", {{2, 3}, right, {0, 1}, 1.2f}, square, 0.2142f, diagonal},
           {"capsules in line", {{0, 3}, right, {0, 1}, 0.2f}, {{0, 0}, right, {0, 1}, 0.2f}, 0.6f, up},
           {"crossed beams", {{0, 4.5f}, right, {5, 0.1f}}, {{0, 0}, up, {5, 0.1f}}, -0.6f, up},
       }) {
    SCOPED_TRACE(c.what);
    // Swapping the shapes must keep the distance and turn the normal round.
    const Gap gap = gapBetween(c.a, c.b), reverse = gapBetween(c.b, c.a);
    EXPECT_NEAR(gap.distance, c.distance, 1e-3);
    EXPECT_NEAR(reverse.distance, c.distance, 1e-3);
    EXPECT_LT(glm::distance(gap.normal, c.normal), 1e-3);
    EXPECT_LT(glm::distance(reverse.normal, -c.normal), 1e-3);
  }
}

TEST(Colliders, FollowTurnsMirrorsAndScalesAboveThem) {
  World world(R"(
Scene/start:
  children:
    mirror:
      position: [10, 0, -7]
      scale: [-2, 2]
      children:
        box: {position: [1, 0], rotation: 90, BoxCollider: {size: [2, 1], center: [1, 0]}}
        pill: {CapsuleCollider: {radius: 0.5, height: 3, horizontal: true}}
        ball: {scale: [1, 0], CapsuleCollider: {center: [1, 1]}}
)");
  // The box's centre (1, 0) turns to (0, 1), moves to (1, 1) and is mirrored and doubled to (8,
  // 2). Its size turns to 1 by 2 and doubles to 2 by 4, giving x from 7 to 9 and y from 0 to 4. A
  // vertical scale of 0 does not flatten the ball: it stays a circle of radius 1.
  const std::pair<const char*, Bounds> cases[] = {
      {"box", {{7, 0}, {9, 4}}}, {"pill", {{7, -1}, {13, 1}}}, {"ball", {{7, -1}, {9, 1}}}};
  for (const auto& [name, expected] : cases) {
    const Bounds bounds = world[name].get<Collider>().bounds();
    EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 1e-4) << name;
  }
  world["pill"].hide();
  EXPECT_THAT(physics().colliders(),
              testing::UnorderedElementsAre(world["box"].find<Collider>(), world["ball"].find<Collider>()));
}

constexpr const char* kTwoTriggers = R"(
Scene/start:
  children:
    a: {BoxCollider: {}, Witness: {stays: true}}
    b: {CapsuleCollider: {}, Witness: {}}
)";

TEST(Triggers, EnterOnceStayEveryStepAndExit) {
  World world(kTwoTriggers);
  // The step that brings the enter also brings the first stay. Only a has stays set, so b logs
  // none.
  EXPECT_THAT(world.contactsIn(2), ElementsAre("a enter b", "b enter a", "a stay b", "a stay b"));
  world["b"].setPosition({0.9f, 0.9f, 0});  // Only their bounds still overlap.
  EXPECT_THAT(world.contactsIn(2), ElementsAre("a exit b", "b exit a"));
}

TEST(Triggers, EnterAfreshWithNoExitAfterASwitch) {
  World world(kTwoTriggers);
  world["a"].get<Witness>().stays = false;
  Object& b = world["b"];
  const auto afresh = ElementsAre("a enter b", "b enter a");
  EXPECT_THAT(world.contactsIn(1), afresh);

  setCollidersEnabled(b, false);
  // A pair that is switched off is forgotten without an exit, so it counts as new when it comes
  // back.
  EXPECT_THAT(world.contactsIn(1), IsEmpty());
  setCollidersEnabled(b, true);
  EXPECT_THAT(world.contactsIn(1), afresh);

  // No step runs while b is hidden, yet the pair still starts afresh.
  b.hide();
  b.show();
  EXPECT_THAT(world.contactsIn(1), afresh);

  // The pair stays a trigger contact because a is still a trigger, but the change makes it a new
  // one.
  b.get<Collider>().trigger = false;
  EXPECT_THAT(world.contactsIn(1), afresh);

  b.destroy();
  EXPECT_THAT(world.contactsIn(3), IsEmpty());
}

TEST(Contacts, TellBothSidesButDropTheLaterPairsOfWhatIsOff) {
  World world(R"(
Settings/layers: {shot: [enemy], enemy: []}
Scene/start: {}
Shot: {layer: shot, CapsuleCollider: {}, Witness: {spent: true, stays: true, faulty: true}}
Enemy: {layer: enemy, BoxCollider: {}, Witness: {}}
)");
  spawn(loadTemplate("Shot")).name = "shot";
  spawnAt(loadTemplate("Enemy"), Vec3{0.5f, 0, 0}).name = "older";
  spawnAt(loadTemplate("Enemy"), Vec3{-0.5f, 0, 0}).name = "newer";
  // Both enemies overlap the shot. The first contact despawns it, and older still hears of that
  // contact despite the fault; the pair with newer is dropped, and the second step brings no stay.
  EXPECT_THAT(world.contactsIn(2), ElementsAre("shot enter older", "older enter shot"));
  EXPECT_THAT(world.events.take(EventKind::fault), ElementsAre(HasSubstr("broken")));
}

TEST(Contacts, WaitForTheStartOfWhatAStepSpawned) {
  World world(R"(
Scene/start:
  children:
    gun: {Gun: {}, BoxCollider: {}, Witness: {}}
    far: {position: [5, 0], BoxCollider: {}, Witness: {}}
Shot: {name: shot, CapsuleCollider: {}, LateArrival: {}}
)");
  // The shot appears on top of the gun and moves to far only in onStart. As the gun logs nothing,
  // contacts were not looked for before that. The shot itself has no Witness.
  EXPECT_THAT(world.contactsIn(1), ElementsAre("far enter shot"));
}

TEST(Contacts, AlsoGoToTheNearestBodyAbove) {
  World world(R"(
Scene/start:
  children:
    shot: {position: [0, 5], BoxCollider: {}}
    boss:
      Body: {kinematic: true}
      Witness: {}
      children:
        arm:
          Witness: {}
          children:
            fist: {BoxCollider: {}, Witness: {}}
            thumb: {position: [0, -0.9], BoxCollider: {}}
        shield: {position: [5, 0], Body: {kinematic: true}, BoxCollider: {}, Witness: {}}
)");
  EXPECT_THAT(world.contactsIn(1), IsEmpty()) << "parts of one body";
  world["shot"].setPosition({0, 0.5f, 0});
  // The boss hears of its fist's contact through its Body. The arm between them has neither a
  // collider nor a Body, so its Witness stays silent.
  EXPECT_THAT(world.contactsIn(1), ElementsAre("fist enter shot", "boss enter shot"));
  world["shot"].setPosition({5, 0, 0});
  // The shield has a Body of its own, so its contact goes no further up to the boss.
  EXPECT_THAT(world.contactsIn(1), ElementsAre("fist exit shot", "boss exit shot", "shield enter shot"));
}

TEST(Layers, MeetAsTheTableSays) {
  const std::string table = R"(
Settings/layers: {hero: [trap], shot: [], trap: [trap]}
Base/thing: {BoxCollider: {}, Witness: {}}
)";
  struct Case {
    std::string a, b;
    bool meet;
  };
  // One side naming the other is enough: trap does not list hero, yet they meet. A shot with an
  // empty list still meets what has no layer.
  for (const Case& c : {Case{"hero", "trap", true}, Case{"trap", "hero", true}, Case{"trap", "trap", true},
                        Case{"hero", "hero", false}, Case{"shot", "trap", false}, Case{"shot", "~", true}}) {
    // The layer of a is set on its parent, so this also checks that it is passed down.
    World world(table + "Scene/start: {children: {holder: {layer: " + c.a +
                ", children: {a: {base: Base/thing}}}, b: {base: Base/thing, layer: " + c.b + "}}}");
    // Both objects have a Witness, so one meeting gives two lines.
    EXPECT_EQ(world.contactsIn(1).size(), c.meet ? 2u : 0u) << c.a << " and " << c.b;
  }
  EXPECT_THAT([] { LayerTable(parseYaml("hero: [tarp]\ntrap: []", "layers.yaml")); },
              testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("layers.yaml:1"), HasSubstr("trap"))));
}

TEST(Contacts, InACrowdAreThoseThatABareLoopFinds) {
  const BenchResult result = runBench(50, 1);
  // Guards against a crowd so sparse that the comparison below would prove little.
  EXPECT_GT(result.floorOverlaps, 10'000);
  EXPECT_NEAR(result.overlaps, result.floorOverlaps, 2);  // A graze may round either way.
}

// The tiles' tops lie at height 0 and their seam at x = 2. The frog is 0.4 high, so it rests with
// its centre at 0.2.
constexpr const char* kFrogOverTiles = R"(
Scene/start:
  children:
    frog: {position: [0.5, 1, -7], Body: {}, BoxCollider: {size: 0.4, trigger: false}, Witness: {}}
    near: {position: [0, -0.5], BoxCollider: {size: [4, 1], trigger: false}}
    next: {position: [4, -0.5], BoxCollider: {size: [4, 1], trigger: false}}
)";

TEST(Bodies, LandOnceRestAndJumpAgain) {
  World world(kFrogOverTiles);
  Object& frog = world["frog"];
  EXPECT_THAT(world.contactsIn(200), ElementsAre("frog land near"));
  EXPECT_LT(glm::distance(frog.position(), Vec3{0.5f, 0.2f, -7}), 1e-3);

  // Under a gravity of 9.81 this rises for 4.905 / 9.81 = 0.5 s, which is 25 steps of 0.02 s. The
  // height gained is about 1.2, and moving left at 1 takes x from 0.5 to 0.
  frog.get<Body>().launch({-1, 4.905f});
  EXPECT_THAT(world.contactsIn(25), ElementsAre("frog leave near"));
  EXPECT_LT(glm::distance(frog.position(), Vec3{0, 1.4f, -7}), 0.05f) << "the top of the arc";
  EXPECT_THAT(world.contactsIn(100), ElementsAre("frog land near"));
  EXPECT_LT(glm::length(frog.get<Body>().velocity), 1e-4) << "it does not slide on";
}

TEST(Bodies, CreepOverTheSeamsOfTheGround) {
  World world(kFrogOverTiles);
  Object& frog = world["frog"];
  frog.setPosition({1.7f, 0.2f, -7});
  for (int step = 0; step < 300; ++step) {
    frog.moveBy({0.002f, 0, 0});
    world.frames(1);
  }
  // 300 moves of 0.002 add 0.6 to 1.7. Any catching on the edge of the second tile would leave it
  // short.
  EXPECT_NEAR(frog.position().x, 2.3f, 1e-3);
  // The frog is 0.4 wide, so it touches next from about x = 1.8 and leaves near at about 2.2, and
  // it has ground under it all the way.
  EXPECT_THAT(world.contactsIn(0), ElementsAre("frog land near", "frog land next", "frog leave near"));
}

TEST(Bodies, KeepTheirVelocityWhenMovedButNotWhenKinematicOrOff) {
  World world(kFrogOverTiles);
  Object& frog = world["frog"];
  Body& body = frog.get<Body>();
  body.gravity = 0;
  body.launch({1, 0});
  body.addVelocity({1, 0});
  body.moveTo({0, 5, -7});
  world.run(1);
  // The launch and the added velocity make 2, and moveTo keeps it, so 1 s leads from x = 0 to 2.
  EXPECT_LT(glm::distance(frog.position(), Vec3{2, 5, -7}), 1e-3);

  frog.hide();
  frog.show();
  EXPECT_EQ(body.velocity, Vec2{0});

  body.launch({1, 0});
  body.gravity = 1;
  body.kinematic = true;
  // Puts the frog halfway into the ground, where a free body would be pushed out.
  body.moveTo({0, 0, -7});
  EXPECT_THAT(world.contactsIn(10), IsEmpty()) << "two solids without a free body";
  EXPECT_EQ(frog.position(), (Vec3{0, 0, -7}));
  EXPECT_EQ(body.velocity, Vec2{0});
}

}  // namespace
}  // namespace lark
