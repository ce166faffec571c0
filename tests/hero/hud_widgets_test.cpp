/*
 * Runs small HUD components in scenes written out as text, where a component's field names the
 * child it refers to, and checks what they show once the world has run.
 */
#include "hero/hud_widgets.h"

#include "hero/components.h"
#include "hero/hp_ui.h"
#include "platform/test_world.h"
#include "platform/ui/label.h"

namespace lark {
namespace {

TEST(ButtonOnlyOne, TheChosenTabSticksOutWithAWhiteCaption) {
  TestWorld world(R"(
Scene/start:
  children:
    tabs:
      ButtonOnlyOne: {button01: first, b01_text: first, button02: second, b02_text: second}
      children:
        first: {Button: {}, Label: {}}
        second: {Button: {}, Label: {}})",
                  addHeroComponents);
  ButtonOnlyOne& tabs = findObject("tabs")->get<ButtonOnlyOne>();
  world.run(0.1f);
  tabs.TouchButton02();
  // The chosen tab stands 48 units further right than the other.
  EXPECT_EQ(findObject("first")->localPosition(), Vec3(-740, 177, 0));
  EXPECT_EQ(findObject("second")->localPosition(), Vec3(-692, 64, 0));
  EXPECT_EQ(tabs.b02_text->tint.g, 1);
  EXPECT_LT(tabs.b01_text->tint.g, 0.1f);
}

TEST(IconCycle, ShowsEachIconForASecondInTurnUnlessOneIsMissing) {
  for (const bool complete : {true, false}) {
    TestWorld world(std::string(R"(
Scene/start:
  children:
    badge:
      Prop_A_a: {A_a1: one, A_a2: two, A_a3: three)") +
                        (complete ? ", A_a4: four}" : "}") + R"(
      children: {one: {}, two: {}, three: {}, four: {}})",
                    addHeroComponents);
    const auto shown = [&] {
      std::string names;
      for (const char* icon : {"one", "two", "three", "four"}) {
        // Two and three share the letter t, so the order o t t f stands for one to four.
        if (world[std::string("badge/") + icon].isActiveSelf()) names += icon[0];
      }
      return names;
    };
    std::string seen;
    for (int second = 0; second < 5; ++second) {
      // Looks at 0.5, 1.5 and so on up to 4.5 s, the middle of each second, where a small error of
      // timing does no harm; the fifth look finds the first icon again.
      world.run(second == 0 ? 0.5f : 1);
      seen += shown() + " ";
    }
    EXPECT_EQ(seen, complete ? "o t t f o " : "ottf ottf ottf ottf ottf ") << complete;
  }
}

TEST(BloodImage, IsCroppedToTheValueOfItsGrandparentsSlider) {
  TestWorld world(
      "Scene/start: {children: {bar: {Slider: {value: 0.25}, children: {area: {children: {fill: "
      "{BloodImage: {}}}}}}}}",
      addHeroComponents);
  world.run(0.1f);
  // The width follows the slider two levels up, 0.25, while the height stays whole.
  EXPECT_EQ(findObject("fill")->get<BloodImage>().cropSize, Vec2(0.25f, 1));
}

}  // namespace
}  // namespace lark
