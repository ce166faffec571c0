/*
 * Plays battles with the HUD up and checks that keys, clicks, fingers and controller buttons reach
 * the weapons and skills, and that the widgets show the result. HudBattle sets up the battle; a
 * test then gives points or presses something, lets time pass, and reads the heroine, hud() and
 * game(). Where a field is set by hand, a frame or a wait must follow before the widgets are read,
 * since the HUD catches up only then. The layout tests turn the centres and sizes of widgets into
 * pixels to show that buttons, doors and figures keep clear of each other.
 */
#include "hero/in_game.h"

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/auto_fire.h"
#include "hero/battle_button_position.h"
#include "hero/hp_ui.h"
#include "hero/hud_widgets.h"
#include "hero/panel_teach.h"
#include "hero/player.h"
#include "hero/slot_buttons.h"
#include "onemode/bg_unit_one.h"
#include "onemode/boss_unit_one.h"
#include "onemode/one_select.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/system/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "stage/group_unit.h"
#include "test_flight.h"
#include "test_game.h"

namespace lark {
namespace {

// A battle in which the player has just got control, and nothing can hurt her.
struct HudBattle : TestGame {
  explicit HudBattle(int stage = 2, const char* edition = "PC") : TestGame(optionsFor(edition)) {
    startEmptyStage(stage);
    wait(6.5);
    heroine().protectFor(1000);
  }

  static HeadlessOptions optionsFor(const char* edition) {
    HeadlessOptions options;
    options.edition = edition;
    return options;
  }

  // Sets her points with the Sp upgrade at 4. The HUD is told because the field is written
  // directly, and the frame lets a key that is already held act on the new points.
  void givePoints(int points) {
    heroine().levels[Upgrade::Sp] = 4;
    heroine().SkillPoint = points;
    hud().skillPointsChanged();
    frame();
  }

  // Of the ranged weapon that she fired last.
  int shotsIn(double seconds) {
    events.take(EventKind::spawn);
    wait(seconds);
    // The path is read after the wait, so after a change of weapon the shots of the new one are
    // counted.
    return events.count(EventKind::spawn, heroine().bulletTemplate->templatePath());
  }

  void touch(int finger, FingerPhase phase, Vec2 at) {
    input().feed(FingerEvent{finger, phase, at});
    frame();
  }
};

bool isLit(ObjectRef weaponButton) { return weaponButton->get<Button_bullet>().xuanzhong->isActive(); }
bool looksReady(ObjectRef skillButton) { return skillButton->get<Button_Skill>().SkillButton->isActive(); }
bool looksCooling(ObjectRef skillButton) { return skillButton->get<Button_Skill>().SkillButton_ef->isActive(); }

int shownCount(std::span<const ObjectRef> widgets) {
  return static_cast<int>(std::ranges::count_if(widgets, [](ObjectRef each) { return each->isActive(); }));
}

TEST(SkillButtons, ChargeTheirCostAndAHeldKeyCastsAgainAfterTheCooldown) {
  struct Case {
    int stage;
    Skill skill;
    const char* key;
    int cost;
    float cooldown;
  };
  using enum Skill;
  // For Skill02 at cost 5: 4 points cast nothing though the key is held, then 10 points drop to 5
  // at once and to 0 after the cooldown of 3 s.
  for (const Case& c : {Case{2, Skill01, "U", 4, 0.5f}, Case{2, Skill02, "I", 5, 3}, Case{2, Skill03, "U", 4, 1},
                        Case{kRunStage, Skill02, "I", 5, 3}, Case{kRunStage, Skill03, "O", 4, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", skill " << static_cast<int>(c.skill));
    HudBattle play(c.stage);
    // In stage 2 the key U casts whatever is in this slot; in the run Skill03 has its own key, O.
    if (c.skill == Skill03) hud().Skill01Num = Skill03;
    play.givePoints(c.cost - 1);
    play.hold(c.key);
    play.wait(0.2);
    EXPECT_EQ(heroine().SkillPoint, c.cost - 1);

    // The key is still held from above, and the frame inside givePoints already makes the first
    // cast.
    play.givePoints(2 * c.cost);
    EXPECT_EQ(heroine().SkillPoint, c.cost);
    const double castAt = gameClock().now();
    ASSERT_TRUE(play.waitUntil([] { return heroine().SkillPoint == 0; }, 5));
    EXPECT_NEAR(gameClock().now() - castAt, c.cooldown, 0.06);
  }
}

TEST(SkillButtons, CountDownWhileCoolingAndStandStillInAPause) {
  HudBattle play;
  const ObjectRef button = hud().skillButtons[1][rowOf(Skill::Skill02)];
  const Label& countdown = *hud().countdownTexts[1];
  EXPECT_EQ(hud().skillCostTexts[1]->text, "5");
  EXPECT_FALSE(looksReady(button));
  // Twice the cost, so that 5 points are left and the button can be ready again when the cooldown
  // ends.
  play.givePoints(10);
  EXPECT_TRUE(looksReady(button));

  play.press("I");
  play.wait(0.5);
  play.press("Escape");
  play.wait(5);
  // Of 3 s, 0.5 have passed and 2.5 are left, shown rounded up. The 5 s of the pause do not count;
  // 2 s after it, 0.5 is left and shown as 1.
  EXPECT_EQ(countdown.text, "3");
  play.press("Escape");
  play.wait(2);
  EXPECT_EQ(countdown.text, "1");
  EXPECT_TRUE(looksCooling(button) && !looksReady(button) && countdown.object().isActive());
  play.wait(1);
  EXPECT_TRUE(!looksCooling(button) && looksReady(button) && !countdown.object().isActive());
}

TEST(SkillButtons, Skill4IsCastOnceUntilTheHudComesUpAgainWhichAlsoEndsACutOffCooldown) {
  HudBattle play(kRunStage);
  play.givePoints(30);
  play.hold("P");
  play.wait(4);
  play.release("P");
  // Held for 4 s, the key still took only one cost of 8 from the 30 points.
  EXPECT_EQ(heroine().SkillPoint, 22);

  play.press("I");
  hud().object().hide();
  hud().object().show();
  play.wait(0.5);
  EXPECT_FALSE(looksCooling(hud().runSkillButtons[rowOf(Skill::Skill02)]));
  play.press("I");
  play.press("P");
  EXPECT_EQ(heroine().SkillPoint, 22 - 5 - 5 - 8);
}

TEST(SuperButton, IsOfferedFromTenPointsAndStartsTheSuper) {
  HudBattle play;
  play.givePoints(9);
  EXPECT_FALSE(hud().Button_super->isActive());
  play.givePoints(99);
  EXPECT_EQ(hud().SkillPointText->text, "30");
  play.click("Button_super");
  EXPECT_TRUE(heroine().IsSupre);
  EXPECT_TRUE(hud().Cutin_hero01->isActive());
  EXPECT_FALSE(hud().Button_super->isActive());
}

TEST(SuperButton, IsNotSpentWhileSheIsDown) {
  HudBattle play;
  play.givePoints(10);
  heroine().Die();
  play.frame();
  play.click("Button_super");
  play.wait(1);
  EXPECT_FALSE(heroine().IsSupre);
  // The click while she was down cost nothing, so the same 10 points serve after the respawn.
  EXPECT_EQ(heroine().SkillPoint, 10);

  play.wait(1.5);
  play.click("Button_super");
  EXPECT_TRUE(heroine().IsSupre);
}

TEST(AutoSwitches, FireThroughAPauseUntilTheTriggerIsUsed) {
  HudBattle play;
  play.click("auto_fire");
  play.click("auto_melee");
  play.press("Escape");
  play.press("Escape");
  // About four shots a second. The pause in between must not switch the fire off.
  EXPECT_NEAR(play.shotsIn(2), 8, 1);
  EXPECT_TRUE(isLit(hud().mainIcons[0]));

  // The trigger turns off its own switch only: melee goes on until K is used.
  play.press("J");
  EXPECT_EQ(play.shotsIn(1), 0);
  EXPECT_FALSE(AutoFire::isOn() || isLit(hud().mainIcons[0]));
  EXPECT_TRUE(Autojinzhan::isOn() && isLit(hud().secondIcons[rowOf(Weapon::Melee)]));
  play.press("K");
  EXPECT_FALSE(Autojinzhan::isOn() || isLit(hud().secondIcons[rowOf(Weapon::Melee)]));
}

TEST(Triggers, OneLetGoDuringAPauseIsNotHeldAfterIt) {
  HudBattle play;
  play.hold("K");
  play.frame();
  play.press("Escape");
  play.release("K");
  // The game is still paused in this frame, so the release has to be noticed without the battle
  // running.
  play.frame();
  play.press("Escape");
  EXPECT_FALSE(hud().Puehing);
  EXPECT_FALSE(hud().weaponHeld[rowOf(Weapon::Melee)]);
}

// The loading screen tells the player to hold the trigger, and a player goes on holding it through a fall.
TEST(Triggers, OneHeldThroughTheLoadingAndARespawnFiresOnceSheCan) {
  // Counts anything spawned from Weapon/, since the two triggers fire different weapons and
  // HudBattle's count knows only the ranged one.
  const auto shotsIn = [](TestFlight& play, double seconds) {
    play.events.take(EventKind::spawn);
    play.wait(seconds);
    return std::ranges::count_if(play.events.take(EventKind::spawn),
                                 [](const std::string& path) { return path.starts_with("Weapon/"); });
  };
  for (const InputDevice device : kKeyboardAndController) {
    for (const Grip& trigger : {kFire, kSecond}) {
      SCOPED_TRACE(testing::Message() << trigger.key << (device == InputDevice::Controller ? " on a controller" : ""));
      TestFlight play(device, {}, trigger);
      EXPECT_GT(shotsIn(play, 1), 2) << "after the loading";
      heroine().Die();
      EXPECT_EQ(shotsIn(play, 1.9), 0) << "while she is down";
      EXPECT_GT(shotsIn(play, 1), 2) << "after the respawn";
      play.push(trigger, false);
      play.frame();
      EXPECT_EQ(shotsIn(play, 1), 0) << "once let go";
    }
  }
}

TEST(Triggers, APropWeaponFiresItsAmmunitionAndLeavesTheHud) {
  HudBattle play;
  hud().Bullet03Num = Weapon::Bullet06;
  hud().Bullet_Prop_Number = 3;
  hud().LoadBulletNum = hud().LoadBulletPropNum = true;
  play.frame();
  EXPECT_EQ(hud().BulletNumber->text, "3");
  EXPECT_TRUE(hud().propIcons[1]->isActive());

  play.hold("H");
  // Six seconds of holding give three shots, because the ammunition is spent.
  EXPECT_EQ(play.shotsIn(6), 3);
  EXPECT_EQ(shownCount(hud().propIcons), 0);
  EXPECT_FALSE(hud().BulletNumber->object().isActive());
}

TEST(Tips, StopTimeUntilTheirOwnKeyClosesThem) {
  struct Case {
    int tip;
    const char *wrongKey, *key;
  };
  HudBattle play;
  play.givePoints(10);
  game().groupUnit->TeachStart = true;
  // Tip 2 comes last, since its key Q also starts the super, which is checked at the end.
  for (const Case& c : {Case{1, "J", "Return"}, Case{3, "Escape", "Space"}, Case{2, "Return", "Q"}}) {
    game().PanelTeach->get<PanelTeach>().showTip(c.tip);
    play.press(c.wrongKey);
    // Pressed twice, because a key that toggles the pause would let time run again on the second
    // press.
    play.press(c.wrongKey);
    EXPECT_TRUE(game().PanelTeach->isActive() && gameClock().scale() == 0) << "tip " << c.tip;
    play.press(c.key);
    EXPECT_TRUE(!game().PanelTeach->isActive() && gameClock().scale() > 0) << "tip " << c.tip;
  }
  EXPECT_FALSE(game().groupUnit->TeachStart);
  EXPECT_TRUE(heroine().IsSupre);
}

TEST(Tips, TheSupersTipTakesATapWhereTheSuperButtonIs) {
  HudBattle play(2, "Android");
  play.givePoints(10);
  game().PanelTeach->get<PanelTeach>().showTip(2);
  play.frame();
  play.clickAt(screenCentreOf(*hud().Button_super));
  EXPECT_TRUE(heroine().IsSupre);
  EXPECT_FALSE(game().PanelTeach->isActive());
}

TEST(Touch, TheStickAndTheTriggerWorkTogetherAndThroughAChangeOfWeapon) {
  HudBattle play(2, "Android");
  const Vec2 trigger = screenCentreOf(play["NormalAtkButton/Bul01"]);
  const Vec2 changer = screenCentreOf(play["NormalAtkButton/change"]);
  const float startY = heroine().object().position().y;
  play.touch(1, FingerPhase::Down, {200, 200});
  play.touch(2, FingerPhase::Down, trigger);
  // The finger is now 130 pixels above where it came down, which steers her upwards while finger 2
  // keeps firing.
  play.touch(1, FingerPhase::Move, {200, 330});
  EXPECT_NEAR(play.shotsIn(1), 4, 1);
  EXPECT_GT(heroine().object().position().y, startY + 0.5f);

  play.touch(3, FingerPhase::Down, changer);
  play.touch(3, FingerPhase::Up, changer);
  // Finger 2 never left the trigger, so the new weapon fires without a new press.
  EXPECT_GT(play.shotsIn(1), 0);
  EXPECT_TRUE(isLit(hud().mainIcons[rowOf(Weapon::Bullet02)]));
  play.touch(2, FingerPhase::Up, trigger);
  EXPECT_EQ(play.shotsIn(1), 0);
}

TEST(Touch, EveryLayoutKeepsItsButtonsApartAndOutOfTheSticksHalf) {
  for (const int stage : {2, kRunStage}) {
    HudBattle play(stage, "Android");
    for (game().SetKeyNum = 0; game().SetKeyNum < 3; ++game().SetKeyNum) {
      BattleButtonPosition::_BattleButtonPosition->UpdateBtns();
      play.frame();
      std::vector<std::pair<Vec2, float>> discs;
      play["PanelGame/buttons"].forTree([&](Object& widget) {
        if (!widget.isActive() || !widget.find<Button>()) return;
        SCOPED_TRACE(testing::Message() << "layout " << game().SetKeyNum << ", " << widget.path());
        const Vec2 centre = screenCentreOf(widget);
        // Half the local width divided by the local length of one pixel. A button 100 wide, with
        // 0.5 to the pixel, has a radius of 50 / 0.5 = 100 pixels.
        const float radius = widget.get<Rect>().size.x / 2 / screenToLocal(widget, centre + Vec2{1, 0}).x;
        EXPECT_GT(centre.x - radius, screen().size().x / 2);
        EXPECT_LT(centre.x + radius, screen().size().x);
        for (const auto& [other, reach] : discs) EXPECT_GT(glm::distance(centre, other), radius + reach);
        discs.emplace_back(centre, radius);
      });
      // Without the count, a walk that found no buttons would pass.
      EXPECT_EQ(discs.size(), stage == kRunStage ? 7u : 5u);
    }
  }
}

// On screen, from the bottom left.
struct Disc {
  Vec2 centre;
  float radius;
};

Disc onScreen(const Object& door) {
  constexpr float kIconRadius = 0.44f;
  const Vec3 middle = door.position();
  const Vec2 centre = mainCamera().worldToScreen(middle);
  // Projects a point on the icon's rim, 0.44 units above its middle, and takes its distance from
  // the centre in pixels as the radius.
  return {centre, glm::distance(centre, Vec2(mainCamera().worldToScreen(middle + Vec3{0, kIconRadius, 0})))};
}

// A widget's box on the screen, taken as upright.
Area boxOnScreen(const Object& widget) {
  const Vec2 centre = screenCentreOf(widget);
  // The change in local coordinates for a step of one pixel on both axes. An axis may run the
  // other way, hence the absolute value below.
  const Vec2 localPerPixel = screenToLocal(widget, centre + Vec2{1}) - screenToLocal(widget, centre);
  return Area::around(centre, areaOf(widget).size() / glm::abs(localPerPixel));
}

bool covers(const Object& widget, Disc door) {
  const Area box = boxOnScreen(widget);
  // Clamping gives the point of the box nearest to the circle's centre. For a box from 0 to 100 on
  // both axes and a door at (130, 50) of radius 40 it is (100, 50), 30 away, so the door is
  // covered.
  return glm::distance(glm::clamp(door.centre, box.min, box.max), door.centre) < door.radius;
}

TEST(Touch, EveryDoorOfTheRunShowsAndCanBeFlownIntoOnAWideOrANarrowScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    TestGame play({.edition = "Android", .invulnerable = true, .width = width, .height = height});
    play.startStage(kRunStage);
    play.wait(4);
    BossUnit_One& bosses = *game().bossUnit->bossunit_one;
    for (int boss = 0; boss < 3; ++boss) {
      // Brings the next boss on without the long wait; BossSave is read a moment later and must
      // hold it.
      bosses.BossInitTime = 60;
      play.wait(0.1);
      bosses.BossSave->get<Boss>().body().Die();
      play.wait(4);
    }

    const Object* lowest = nullptr;
    for (const ObjectRef& door : routeDoors().doors) {
      if (!door->isActive()) continue;
      if (!lowest || door->position().y < lowest->position().y) lowest = door.get();
      const Disc disc = onScreen(*door->get<OneSelect>().Icon);
      EXPECT_TRUE(disc.centre.x + disc.radius < width && disc.centre.y - disc.radius > 0) << door->name;
      play["PanelGame"].forTree([&](Object& widget) {
        if (widget.isActive() && widget.find<Button>() && widget.find<Rect>()) {
          EXPECT_FALSE(covers(widget, disc)) << widget.path() << " over " << door->name;
        }
      });
    }
    // Also proves that the loop above had at least one open door to check.
    ASSERT_TRUE(lowest);

    // A thumb on the stick steers her into it, and holds still there.
    const Vec2 thumb{width / 5.0f, height / 3.0f};
    input().feed(FingerEvent{1, FingerPhase::Down, thumb});
    // At most 200 looks of 0.05 s, or 10 s of steering; Round leaves 0 once she has gone through a
    // door.
    for (int look = 0; look < 200 && game().bgUnit->bgunit_one->Round == 0; ++look) {
      const Vec2 way = Vec2(lowest->position() - heroine().object().position());
      // A tilt of 200 pixels towards the door. Within 0.1 units it becomes zero, which lets her
      // rest there and keeps a length of zero out of normalize.
      const Vec2 tilt = glm::length(way) < 0.1f ? Vec2{0} : glm::normalize(way) * 200.0f;
      input().feed(FingerEvent{1, FingerPhase::Move, thumb + tilt});
      play.wait(0.05);
    }
    EXPECT_EQ(game().bgUnit->bgunit_one->Round, 1);
    EXPECT_TRUE(play["OneAtkButton/Bul01"].isActive());
  }
}

TEST(Hearts, ShowHerHpInsideTheFramesOfHerLevel) {
  HudBattle play(16);
  EXPECT_EQ(shownCount(hud().HpUI->frames), 6);
  // Half a point still shows a heart, and 9 HP stop at the six frames.
  for (const auto& [hp, hearts] : {std::pair{4.0f, 4}, {0.5f, 1}, {9.0f, 6}}) {
    heroine().HP = hp;
    game().LoadHp = true;
    play.wait(0.1);
    EXPECT_EQ(shownCount(hud().HpUI->hearts), hearts) << hp;
  }
}

TEST(Warnings, ComeAndGo) {
  HudBattle play;
  for (const int side : {0, 3, 5}) hud().Tips_On(side);
  game().IsWarning = game().CanBeCareful = true;
  play.wait(0.5);
  EXPECT_EQ(shownCount(hud().sideWarnings), 1);
  EXPECT_TRUE(play["Tips_lift"].isActive() && hud().BeCareful->isActive());
  EXPECT_TRUE(heroine().object().findBelow("UI_Tips_Warning"));
  play.wait(3);
  EXPECT_EQ(shownCount(hud().sideWarnings), 0);
  EXPECT_FALSE(hud().BeCareful->isActive() || heroine().object().findBelow("UI_Tips_Warning"));
}

TEST(Warnings, AMarkerInTheSceneryRaisesTheCautionOnceItIsInView) {
  HudBattle play;
  const ObjectRef ahead = TestFlight::place("BeCareful: {}", {12, 0});
  play.wait(0.5);
  EXPECT_TRUE(ahead && !hud().BeCareful->isActive());
  ahead->setPosition(TestFlight::position() + Vec3{2, 0, 0});
  play.wait(0.5);
  // The marker is gone once it has raised the caution, and the reference to it then tests false.
  EXPECT_FALSE(ahead);
  EXPECT_TRUE(hud().BeCareful->isActive());
}

TEST(HudFigures, TheClockShowsWholeSecondsAndHerHpFollowsAHit) {
  TestFlight play;
  // After 0.3 s it is 59.8, still shown as 59, and after another 0.3 s it is 60.1. Rounding to the
  // nearest would show 60 too soon.
  game().time = 59.5f;
  for (const char* shown : {"59", "60"}) {
    play.wait(0.3);
    EXPECT_EQ(game().time_ui->text, shown);
  }
  EXPECT_EQ(game().hpText->text + "/" + game().hpTextMax->text, "2/2");
  play.brush("layer: hazard, tag: ATKCollider_1HP");
  EXPECT_EQ(game().hpText->text + "/" + game().hpTextMax->text, "1/2");
}

bool isWithin(const Object* widget, const Object& ancestor) {
  // A widget counts as within itself; above the root the parent is null and the walk ends.
  for (; widget; widget = widget->parent()) {
    if (widget == &ancestor) return true;
  }
  return false;
}

TEST(HudFigures, StandBesideTheSixthHeartAndClearOfEverythingElseOnEveryScreen) {
  HudBattle play(16);
  // Brings the boss bars up, so that the figures are checked against them too.
  for (const Ref<Slider>& bar : hud().bossBars) bar->object().show();
  const Object& lastHeart = *hud().HpUI->frames.back();
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    screen().setSize(width, height);
    play.frame();
    for (const Ref<Label>& figure : {game().hpText, game().time_ui}) {
      const Object& chip = *figure->object().parent();
      const Area box = boxOnScreen(chip);
      EXPECT_GT(box.min.x, boxOnScreen(lastHeart).max.x);
      // Cutting the box to the safe area leaves its size unchanged only if it lies wholly inside.
      EXPECT_TRUE(box.within(screen().safeArea()).size() == box.size());
      play["PanelGame"].forTree([&](Object& widget) {
        if (!widget.isActive() || !widget.find<Graphic>() || isWithin(&widget, chip)) return;
        EXPECT_TRUE(box.within(boxOnScreen(widget)).isEmpty()) << chip.name << " covers " << widget.path();
      });
    }
    EXPECT_NEAR(boxOnScreen(game().hpText->object()).centre().y, boxOnScreen(lastHeart).centre().y, 2);
  }
}

// The marks of the weapon in use, for kinds 1, 2 and 4 and then melee, that are on screen.
std::string markedWeapons() {
  std::string marked;
  for (int mark = 0; mark < 4; ++mark) {
    // The third place is kind 4 and the fourth is melee, written as 3.
    if (game().BulletING[mark]->isActive()) marked += "1243"[mark];
  }
  return marked;
}

TEST(WeaponMarks, MarkTheWeaponInUseAndFlashALevelBoughtOnItsButton) {
  struct Case {
    const char* keys;  // Pressed in turn.
    const char* marked;
    int button, flash;  // Of the level bought then.
    const char* level;  // On the main weapon's star.
  };
  HudBattle play;
  for (const Upgrade upgrade : {Upgrade::Bullet01, Upgrade::Bullet02, Upgrade::Bullet04, Upgrade::Melee}) {
    heroine().levels[upgrade] = 0;
  }
  game().score_Weapon = 99;
  // L changes the main weapon and J fires it. Buttons and flashes are ordered differently: melee
  // is button 2 but flash 3, and kind 4 is button 3 but flash 2.
  for (const Case& c : {Case{"J", "1", 0, 0, "1"}, Case{"K", "3", 2, 3, "1"}, Case{"LJ", "2", 1, 1, "1"},
                        Case{"LJ", "4", 3, 2, "1"}, Case{"LJ", "1", 0, 0, "2"}}) {
    SCOPED_TRACE(c.keys);
    for (const char* key = c.keys; *key; ++key) play.press(std::string(1, *key));
    EXPECT_EQ(markedWeapons(), c.marked);

    const Object& button = *game().weaponUpgradeButtons[c.button];
    ASSERT_TRUE(button.isActive());
    play.clickAt(screenCentreOf(button));
    const ObjectRef flash = game().UI_Effect_ButtleLVUP[c.flash];
    EXPECT_TRUE(flash->isActive());
    EXPECT_EQ(markedWeapons(), c.marked);
    EXPECT_EQ(hud().mainLevelText()->text, c.level);
    play.wait(0.5);
    EXPECT_FALSE(flash->isActive());
  }
  // Five levels are bought, two of them for the first weapon: 1 point for its first level, 5 for
  // melee, 2 each for the other two weapons, and 2 for its second level.
  EXPECT_EQ(game().score_Weapon, 99 - 1 - 5 - 2 - 2 - 2);

  // One point does not pay for a next level, so no button is offered.
  game().score_Weapon = 1;
  play.frame();
  EXPECT_EQ(shownCount(game().weaponUpgradeButtons), 0);
}

TEST(WeaponMarks, NoLevelIsOfferedUnderTheThumbsOfATouchScreen) {
  HudBattle play(2, "Android");
  heroine().levels[Upgrade::Bullet01] = 0;
  game().score_Weapon = 99;
  play.frame();
  EXPECT_EQ(shownCount(game().weaponUpgradeButtons), 0);
}

// The controller's hints of the weapon and skills in her slots that are on screen.
std::string shownPadHints(const JoyTips& tips) {
  std::string shown;
  // A dash stands for a hint that is hidden, so "1-- 12--" means weapon 1 with skills 1 and 2.
  for (int kind = 0; kind < 3; ++kind) shown += tips.weapons[kind]->isActive() ? "124"[kind] : '-';
  shown += ' ';
  for (int skill = 0; skill < 4; ++skill) shown += tips.skills[skill]->isActive() ? "1234"[skill] : '-';
  return shown;
}

TEST(ControlHints, TheControllersButtonsOfWhatSheCarriesShowWhileItIsInUse) {
  struct Case {
    std::function<void(HudBattle&)> act;
    const char* hints;
    const char* mainHint;
  };
  HudBattle play;
  const JoyTips& tips = play["NormalAtkButton"].get<JoyTips>();
  Object& keys = play["NormalAtkButton/Bul01/key/keys"];
  // The steps build on each other in one battle: the controller's first press shows its hints,
  // back changes the weapon, Skill03 takes the place of Skill01, and a key on the keyboard hides
  // the hints again.
  for (const Case& c : {
           Case{[](HudBattle&) {}, "--- ----", "J"},
           Case{[](HudBattle& play) { play.pressButton("rightstick"); }, "1-- 12--", "A"},
           Case{[](HudBattle& play) { play.pressButton("back"); }, "-2- 12--", "A"},
           Case{[](HudBattle& play) { hud().Skill01Num = Skill::Skill03, play.frame(); }, "-2- -23-", "A"},
           Case{[](HudBattle& play) { play.press("L"); }, "--- ----", "J"},
       }) {
    c.act(play);
    EXPECT_EQ(shownPadHints(tips), c.hints);
    const bool keyboard = keys.isActive();
    Object& hint = keyboard ? keys : *tips.weapons[0]->parent();
    std::string shown;
    hint.forTree([&](Object& each) {
      if (each.isActive() && each.find<Label>()) shown += each.get<Label>().shownText();
    });
    EXPECT_EQ(shown, c.mainHint) << c.hints;
  }
}

}  // namespace
}  // namespace lark
