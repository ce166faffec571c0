/*
 * Plays one menu with fed keys, fingers and mouse moves, and checks where the focus goes and which
 * buttons react. An event is fed together with one frame, so its effects show before the next.
 * Buttons call note on the Witness, which logs, and notes() takes those lines out of the log, so a
 * check sees only what came since the last. A press of Ok that reaches the game's own code is
 * logged as saw_ok.
 */
#include "platform/input/input.h"
#include "platform/system/screen.h"
#include "platform/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/captions.h"
#include "platform/ui/focus.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/touch_stick.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
  void note(const std::string& what) { logLine(what); }
  void describe(Schema& s) override { METHODS(s, note); }
  void onFrame(float) override {
    if (input().pressed("Ok")) note("saw_ok");
  }
};

// On the canvas, a, b and c form a row at y 200, with d and e below them at 0 and open at -200.
// The dialog starts inactive, and its two buttons lie above its mask.
constexpr char kMenu[] = R"(
Settings/languages: [en, de]
Caption/hint: ["Press {key}", "{key} drücken"]
Settings/input:
  actions: {Left: {keys: [Left]}, Right: {keys: [Right]}, Up: {keys: [Up]}, Down: {keys: [Down]}, Ok: {keys: [J]}}
Base/button:
  with: {x: 0, y: 0, id: ""}
  position: [$x, $y]
  Rect: {size: [200, 100]}
  Button: {onClick: Witness.note $id}
Scene/start:
  children:
    Canvas:
      Canvas: {}
      Witness: {}
      children:
        stick: {position: [320, 320], Rect: {size: 400, anchor: 0}, TouchStick: {travel: 90}}
        fire:
          position: [-200, 150]
          Rect: {anchor: [1, 0]}
          Button: {focusable: false, onPress: Witness.note down, onRelease: Witness.note up, onClick: Witness.note fire}
        $id:
          each: [[id, x, y], [a, 0, 200], [b, 300, 200], [c, 800, 200], [d, 0, 0], [e, 520, 0]]
          base: Base/button
        open: {base: Base/button, with: {y: -200}, Button: {onClick: dialog Object.show}}
        hint: {Label: {caption: hint, action: Ok}}
        bar: {Image: {}, Slider: {fill: ., max: 0}}
        dialog:
          active: false
          Mask: {}
          children:
            keep: {base: Base/button, with: {id: keep, x: -300, y: -300}}
            close: {base: Base/button, with: {x: 300, y: -300}, Button: {onClick: dialog Object.hide}}
)";

class Ui : public testing::Test {
 protected:
  void feed(const InputEvent& event) {
    input().feed(event);
    world.frames(1);
  }
  void tap(const std::string& key) {
    feed(KeyEvent{key, true});
    feed(KeyEvent{key, false});
  }
  void down(Vec2 point, int finger = 0) { feed(FingerEvent{finger, FingerPhase::Down, point}); }
  void up(Vec2 point, int finger = 0) { feed(FingerEvent{finger, FingerPhase::Up, point}); }
  void touch(std::string_view widget) {
    down(at(widget));
    up(at(widget));
  }

  Vec2 at(std::string_view widget) { return screenCentreOf(world[widget]); }
  Button& button(std::string_view name) { return world[name].get<Button>(); }
  std::string selected() { return focus().selected() ? focus().selected()->object().name : ""; }
  std::vector<std::string> notes() { return world.events.take(EventKind::log); }
  Vec2 stick() { return {input().touchAxis("Horizontal"), input().touchAxis("Vertical")}; }

  TestWorld world{kMenu, [](ComponentRegistry& registry) { registry.add<Witness>("Witness"); }};
};

TEST_F(Ui, AnchoredWidgetsKeepToTheirCornerOnAnyScreen) {
  struct Case {
    int width, height;
    Vec2 centre;
  };
  // The widget sits 200 units left of the lower right corner and 150 above it. At 960 by 720 the
  // canvas is scaled by 960/1920 = 0.5, which puts the widget at 960 - 100 = 860 and 75.
  for (const Case& c : {Case{1920, 1080, {1720, 150}}, Case{2520, 1080, {2320, 150}}, Case{960, 720, {860, 75}}}) {
    screen().setSize(c.width, c.height);
    world.frames(1);
    EXPECT_LT(glm::distance(at("fire"), c.centre), 0.1f) << c.width;
    EXPECT_EQ(world["fire"].localPosition(), Vec3(-200, 150, 0));
  }
  world["fire"].setPosition(world["a"].position());
  world.frames(1);
  EXPECT_LT(glm::distance(at("fire"), at("a")), 0.1f);
}

TEST_F(Ui, AButtonClicksOnlyWhenThePointerLiftsOnIt) {
  touch("fire");
  EXPECT_THAT(notes(), ElementsAre("down", "up", "fire"));

  down(at("fire"));
  up(at("a"));
  EXPECT_THAT(notes(), ElementsAre("down", "up"));
}

TEST_F(Ui, AHeldButtonThatIsTakenAwayIsReleasedOnceAndNeverClicked) {
  const std::function<void(bool)> switches[] = {
      [&](bool on) { world["fire"].setActive(on); },
      [&](bool on) { button("fire").setEnabled(on); },
      [&](bool on) { button("fire").interactable = on; },
  };
  for (const auto& switchOn : switches) {
    down(at("fire"));
    switchOn(false);
    world.frames(1);
    EXPECT_THAT(notes(), ElementsAre("down", "up"));
    switchOn(true);
    // The finger lifts on a button that is back again, but the press ended when the button was
    // taken away.
    up(at("fire"));
    switchOn(false);
    touch("fire");
    EXPECT_THAT(notes(), IsEmpty());
    switchOn(true);
  }
}

TEST_F(Ui, KeysMoveToTheNearestUsableButtonAndKeepToTheirRow) {
  // From c at (800, 200) down leads to e at (520, 0), the nearer of that row. A second Right or
  // Down at the end stays where it is.
  const std::pair<const char*, const char*> steps[] = {{"Right", "b"}, {"Right", "c"},   {"Right", "c"},  {"Down", "e"},
                                                       {"Left", "d"},  {"Down", "open"}, {"Down", "open"}};
  for (const auto& [key, expected] : steps) {
    tap(key);
    EXPECT_EQ(selected(), expected) << key;
  }
  button("d").interactable = false;
  tap("Up");
  EXPECT_EQ(selected(), "a");

  feed(KeyEvent{"Right", true});
  // After 0.2 seconds the held key has moved once. By 0.7 it has repeated and reached c, the end
  // of the row.
  world.run(0.2f);
  EXPECT_EQ(selected(), "b");
  world.run(0.5f);
  EXPECT_EQ(selected(), "c");
}

TEST_F(Ui, OnePressOfOkClicksOnceAndReachesNothingElse) {
  // Menus have to work while the game stands still. The held press opens the dialog, but must
  // neither click keep, which gets the focus, nor show up as saw_ok.
  setTimeScale(0);
  button("open").select();
  feed(KeyEvent{"J", true});
  world.run(1);
  EXPECT_EQ(selected(), "keep");
  EXPECT_THAT(notes(), IsEmpty());

  feed(KeyEvent{"J", false});
  tap("J");
  EXPECT_THAT(notes(), ElementsAre("keep"));
}

TEST_F(Ui, AMaskKeepsPointerAndFocusAboveItUntilItCloses) {
  touch("e");
  down(at("a"));
  world["dialog"].show();
  // The dialog opened between press and lift, so a isn't clicked, and b below the mask gets
  // nothing either.
  up(at("a"));
  touch("b");
  tap("Up");
  EXPECT_THAT(notes(), ElementsAre("e"));
  EXPECT_EQ(selected(), "keep");

  tap("Right");
  tap("J");
  EXPECT_EQ(selected(), "a");
}

TEST_F(Ui, AMaskThatBlocksKeysStopsEvenTheButtonsAboveIt) {
  world["dialog"].get<Mask>().blocksKeys = true;
  world["dialog"].show();
  tap("J");
  touch("keep");
  EXPECT_THAT(notes(), IsEmpty());
}

TEST_F(Ui, AButtonSelectedBeforeItsPanelOpensGetsTheFocusWhenItDoes) {
  button("close").select();
  world.frames(3);
  EXPECT_EQ(selected(), "a");
  world["dialog"].show();
  world.frames(1);
  EXPECT_EQ(selected(), "close");
}

TEST_F(Ui, AnEmptySelectionComesBackOnAKeyWithoutClicking) {
  button("d").select();
  focus().select({});
  world.frames(2);
  EXPECT_EQ(selected(), "");
  tap("J");
  EXPECT_EQ(selected(), "d");
  // Only a click on d is ruled out, as the log may hold saw_ok.
  EXPECT_THAT(notes(), testing::Not(testing::Contains("d")));
}

TEST_F(Ui, AButtonSwellsFromTheScaleThatTheGameGaveIt) {
  world.run(1);
  world["a"].setLocalScale(Vec3(2));
  world.run(1);
  EXPECT_GT(world["a"].localScale().x, 2);
  feed(MouseMoveEvent{at("b")});
  world.run(1);
  EXPECT_EQ(selected(), "b");
  // The swelling is undone to the 2 that the game set, and not to the scale before it.
  EXPECT_EQ(world["a"].localScale(), Vec3(2));
}

TEST_F(Ui, OneFingerSteersWhileOthersPress) {
  down(at("stick") + Vec2(30, 0), 1);
  down(at("fire"), 2);
  down(at("fire"), 3);
  up(at("fire"), 3);
  // Finger 1 steers already, so this one is ignored. The 30 pixels of finger 1 are half of the
  // full throw, as the 90 units of travel come to 60 pixels here.
  down(at("stick") - Vec2(30, 0), 3);
  EXPECT_NEAR(stick().x, 0.5f, 0.01f);
  EXPECT_THAT(notes(), ElementsAre("down"));

  feed(FingerEvent{1, FingerPhase::Move, at("stick") + Vec2(0, 400)});
  up(at("fire"), 2);
  // The finger is 400 pixels off, but the throw is capped at a length of 1.
  EXPECT_LT(glm::distance(stick(), Vec2(0, 1)), 0.01f);
  EXPECT_THAT(notes(), ElementsAre("up", "fire"));

  world["stick"].hide();
  EXPECT_EQ(stick(), Vec2(0));
}

TEST_F(Ui, AFloatingStickCentresWhereTheFingerLands) {
  world["stick"].get<TouchStick>().floating = true;
  down({100, 650});
  EXPECT_EQ(stick(), Vec2(0));
  feed(FingerEvent{0, FingerPhase::Move, {70, 650}});
  EXPECT_NEAR(stick().x, -0.5f, 0.01f);
  up({70, 650});
  EXPECT_EQ(stick(), Vec2(0));
}

TEST_F(Ui, ALabelFollowsTheLanguageUntilItIsGivenAText) {
  Label& label = world["hint"].get<Label>();
  captions().setLanguage(2);
  // The J is the key that kMenu gives to the label's action, Ok.
  EXPECT_EQ(label.shownText(), "J drücken");
  captions().setLanguage(0);
  EXPECT_EQ(label.shownText(), "Press J");
  label.text = "12";
  EXPECT_EQ(label.shownText(), "12");
}

TEST_F(Ui, ABarWithoutARangeIsEmptyAndNoneOverflows) {
  Slider& slider = world["bar"].get<Slider>();
  // Without a range the amount is 0, where 0 / 0 would be no number. Otherwise 2 / 8 gives 0.25,
  // while 20 / 8 and -3 / 8 are held to 1 and 0.
  for (const auto& [max, value, amount] : {std::array{0.f, 0.f, 0.f}, {8, 2, 0.25f}, {8, 20, 1}, {8, -3, 0}}) {
    slider.max = max;
    slider.value = value;
    world.frames(1);
    EXPECT_EQ(slider.fill->fillAmount(), amount) << value;
  }
}

}  // namespace
}  // namespace lark
