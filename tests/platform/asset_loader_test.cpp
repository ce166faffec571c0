/*
 * Feeds YAML text to the asset library and checks what comes out: entries with bases, parameters
 * and rows worked out, or an error that names the place and the likely intended word. Expansion is
 * compared as JSON without starting a world. The error cases do start one, since names of
 * components, fields and methods can only be checked against registered types. The last tests
 * cover when broken templates are noticed and whether a copy's references stay within the copy.
 */
#include "platform/assets/asset_library.h"
#include "platform/scene/bindings.h"
#include "platform/system/json.h"
#include "platform/test_world.h"

namespace lark {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(AssetLoader, WorksOutBasesParametersAndRows) {
  // A parameter may be computed from another, and is worked out after overrides: size 8 in
  // Base/big makes wing 8 / 4 = 2, not the 0.5 that size 2 gives.
  constexpr char kBases[] = R"(
Base/bird: {with: {size: 2, wing: $(size / 4)}, body: {size: $size, wing: $wing}, cry: [a, b]}
Base/big: {base: Base/bird, with: {size: 8}}
Base/red: {body: {colour: red}}
)";
  struct Case {
    const char *entry, *expanded;
  };
  // Maps merge with those of the base, while lists and null replace what was there. A body that
  // names a base of its own takes the place of the inherited body. With each, index counts from 0
  // but the generated names from 1, so egg_1 has x -3; a row too short for a parameter, such as
  // [q], leaves the base's default; and rows inside a list are spliced into it.
  for (const Case& c : {
           Case{"{base: Base/big, cry: [c]}", R"({"body":{"size":8,"wing":2},"cry":["c"]})"},
           Case{"{base: Base/big, with: {size: 4}, cry: ~}", R"({"body":{"size":4,"wing":1},"cry":null})"},
           Case{"{base: [Base/bird, Base/red], cry: ~}", R"({"body":{"size":2,"wing":0.5,"colour":"red"},"cry":null})"},
           Case{"{base: Base/red, body: {base: Base/red}}", R"({"body":{"body":{"colour":"red"}}})"},
           Case{"{egg: {each: 2, x: $(-(index + 1) * 3)}}", R"({"egg_1":{"x":-3},"egg_2":{"x":-6}})"},
           Case{"{$n: {each: [[n, size], [p, 4], [q]], base: Base/bird, cry: $n!}}",
                R"({"p":{"body":{"size":4,"wing":1},"cry":"p!"},"q":{"body":{"size":2,"wing":0.5},"cry":"q!"}})"},
           Case{"{row: [0, {each: [{v: [1]}, {v: 2}], at: $v}]}", R"({"row":[0,{"at":[1]},{"at":2}]})"},
       }) {
    const auto assets = AssetLibrary::fromText(std::string(kBases) + "Thing/x: " + c.entry);
    EXPECT_EQ(toJson(assets->entry("Thing/x")), c.expanded) << c.entry;
  }
}

// Has a field of each kind whose text the loader must check: number, enum, template, component
// reference, picture, sound and bindings.
struct Gun : Component {
  enum class Aim { Straight, Homing };

  float fireRate = 1;
  Aim aim = Aim::Straight;
  ObjectRef shot;
  Ref<Gun> twin;
  PictureName picture;
  SoundName sound;
  Bindings onFire;

  void speedUp(float factor) { fireRate *= factor; }
  void describe(Schema& s) override {
    FIELDS(s, fireRate, aim, shot, twin, picture, sound, onFire);
    METHODS(s, speedUp);
  }
};

void addGun(ComponentRegistry& registry) { registry.add<Gun>("Gun"); }

TEST(AssetLoader, NamesTheFileTheLineAndTheNearestRightName) {
  constexpr char kKnown[] = R"(Sounds/bang: {file: bang}
Shot/pea: {}
Base/a: {with: {speed: 1}, Gun: {fireRate: $speed}}
Base/loop: {base: Base/knot}
Scene/start: {base: Base/knot}
)";
  struct Case {
    const char *entry, *says;
  };
  // Deep enough to exhaust the stack of a parser that recurses without a limit; the loader must
  // answer with an ordinary error. It is kept outside the loop because its case holds only a
  // pointer to the text.
  const std::string bottomless = "{Gun: {fireRate: $" + std::string(100'000, '(') + "}}";
  for (const Case& c : {
           Case{"{Gnu: {}}", "unknown component 'Gnu'; did you mean 'Gun'?"},
           Case{"{Gun: {firerate: 2}}", "'fireRate'?"},
           Case{"{Gun: {aim: Homming}}", "'Homing'?"},
           Case{"{Gun: {aim: 7}}", "7 is not one of"},
           Case{"{Gun: {onFire: Gun.speedup 2}}", "'speedUp'?"},
           Case{"{Gun: {onFire: Gun.speedUp}}", "takes 1 arguments"},
           Case{"{Gun: {shot: Shot/pee}}", "'Shot/pea'?"},
           Case{"{Gun: {twin: Shot/pea}}", "has no Gun"},
           Case{"{Gun: {sound: bong}}", "unknown sound 'bong'; did you mean 'bang'?"},
           Case{"{Gun: {picture: owl}}", "unknown picture 'owl'"},
           Case{"{Gun: {fireRate: fast}}", "expected a number, found 'fast'"},
           Case{"{base: Base/a, with: {sped: 2}}", "'speed'?"},
           Case{"{base: Base/knot}", "a circle of bases"},
           Case{"{Gun: {fireRate: $(1 / 0)}}", "does not come to a number"},
           Case{bottomless.c_str(), "nested too deeply"},
           Case{"{Gun: {}, Gun: {}}", "given twice"},
           Case{"{Gun: ]}", "broken YAML"},
       }) {
    try {
      TestWorld world(std::string(kKnown) + "Base/knot: " + c.entry, addGun);
      // Reached only when the world was built without an error, which would otherwise pass
      // unnoticed.
      ADD_FAILURE() << c.entry << " was accepted";
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("text.yaml:6:"), HasSubstr(c.says)));
    }
  }
}

TEST(AssetLoader, ABrokenTemplateThatNothingUsesIsFoundWhenTheEngineBuildsTemplates) {
  using Building = EngineOptions::TemplateBuilding;
  constexpr char kYaml[] = R"(
Scene/start: {children: {}}
Thing/fine: {Sprite: {height: 2}}
Thing/broken: {Sprite: {heigth: 2}}
)";
  // When the error surfaced: not at all, while the world was being built, or while it ran.
  enum class Found { never, atLaunch, inAFrame };
  struct Case {
    Building building;
    Found found;
  };
  for (const Case& c : {Case{Building::onDemand, Found::never}, Case{Building::first, Found::atLaunch},
                        Case{Building::alongTheWay, Found::inAFrame}}) {
    Found found = Found::never;
    try {
      // An error thrown here goes to the outer handler and counts as found at launch; one from the
      // frames below is caught by the inner handler. Nothing in the scene uses Thing/broken, so on
      // demand it stays unnoticed.
      TestWorld world(kYaml, nullptr, {.assets = AssetLibrary::fromText(kYaml), .templateBuilding = c.building});
      try {
        world.frames(30);
      } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("'height'?"));
        found = Found::inAFrame;
      }
    } catch (const AssetError&) {
      found = Found::atLaunch;
    }
    EXPECT_EQ(found, c.found) << static_cast<int>(c.building);
  }
}

TEST(AssetLoader, BindingsOfACopyReachItsOwnParts) {
  TestWorld world(R"(
    Thing/turret:
      Gun: {twin: left, onFire: [left Gun.speedUp 3, Gun.speedUp 2, left Object.hide]}
      children: {left: {Gun: {}}}
    Scene/start: {children: {}})",
                  addGun);
  // This is the template itself, and the gun below belongs to a copy of it. Running the copy's
  // bindings must leave the template's parts alone.
  Object& source = loadTemplate("Thing/turret");
  Gun& gun = instantiate(source).get<Gun>();
  gun.onFire.run();

  // Each rate starts at 1 and is multiplied once: by 2 through the binding without an object name,
  // by 3 through the one that names left. A copy whose references still led to the template would
  // change the source's twin, checked last.
  EXPECT_EQ(gun.fireRate, 2);
  EXPECT_EQ(gun.twin->fireRate, 3);
  EXPECT_FALSE(gun.twin->object().isActive());
  EXPECT_EQ(source.get<Gun>().twin->fireRate, 1);
}

}  // namespace
}  // namespace lark
