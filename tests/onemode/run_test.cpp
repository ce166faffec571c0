/*
 * Plays the run stage, where a boss closes each background and doors lead from one section to the
 * next. It checks the routes offered, the timing of bosses and doors, the prizes, and that the
 * story comes through unchanged. QuickRun saves time by winding the boss timer on and killing the
 * boss directly. Its usual path is reachDoors, then waitInDoor, then a look at BgNum. The WholeRun
 * tests leave the flying to playStage and look at its report and the spawn events.
 */
#include "bosses/body/enemy_boss.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "frontend/level_select_fixture.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/porp.h"
#include "monsters/enemy.h"
#include "onemode/bg_unit_one.h"
#include "onemode/boss_unit_one.h"
#include "onemode/one_select.h"
#include "platform/scene/scene.h"
#include "playtest/play_stage.h"
#include "stage/backdrop.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

using testing::IsEmpty;
using Status = Game::GAME_STATUS;

constexpr Vec3 kOutOfTheWay{-2, 0, kPlayDepth};

BGUnit_One& backgrounds() { return *game().bgUnit->bgunit_one; }
BossUnit_One& bosses() { return *game().bossUnit->bossunit_one; }

template <class T>
std::vector<T*> inTheStage() {
  // These are plain pointers, good only until the game destroys one of the objects, so the list
  // has to be asked for again after a wait.
  std::vector<T*> found;
  game().bgUnit->object().forTree([&](Object& part) {
    if (T* each = part.find<T>()) found.push_back(each);
  });
  return found;
}

// The open doors, as their route's number and their height.
using Doors = std::map<int, float>;

Doors openDoors() {
  Doors open;
  // The first door belongs to route 2. waitInDoor relies on the same offset when it takes route -
  // 2 as its index.
  for (int route = 2; const ObjectRef& door : routeDoors().doors) {
    if (door->isActive()) open[route] = door->position().y;
    // Closed doors are counted too, since the number comes from the place in the list.
    ++route;
  }
  return open;
}

// A run whose waits and fights are cut short.
struct QuickRun : TestGame {
  QuickRun() : TestGame({.invulnerable = true}) { start(); }

  // Can be called again in the same game, which is how a test begins a second run on top of the
  // first.
  void start() {
    startStage(kRunStage);
    wait(4);
  }

  Enemy_boss& callBoss() {
    // Well past the time at which a boss comes by itself, which is about 40 s, so the next frames
    // bring it.
    bosses().BossInitTime = 60;
    wait(0.1);
    return bosses().BossSave->get<Boss>().body();
  }

  void beatBoss() {
    callBoss().Die();
    // One frame lets the death take effect, as callers look at BgNum straight afterwards.
    frame();
  }

  void reachDoors() {
    // Three bosses are the most that a section needs. If doors are open already, nothing is done.
    for (int boss = 0; boss < 3 && openDoors().empty(); ++boss) {
      const int background = backgrounds().BgNum;
      beatBoss();
      // A background that changes at once means that the section goes on. If it stays, this was
      // the last boss of the section, and the doors need time to open.
      if (backgrounds().BgNum == background) wait(4);
    }
  }

  void waitInDoor(int route, double seconds) {
    heroine().object().setPosition(routeDoors().doors[route - 2]->position());
    wait(seconds);
    // Taken out of the doorway again, so that the stay lasts as long as was asked for and no
    // longer.
    heroine().object().setPosition(kOutOfTheWay);
    wait(0.1);
  }
};

TEST(Run, OffersEachRouteOnceAndItsBossesGrowWithEveryDoor) {
  struct Choice {
    Doors offered;
    int route, background;
    const char* boss;
    float strength;
  };
  QuickRun play;
  // The first boss has a quarter of its template's health. From there the factors below rise from
  // 1 / 1.5 to 2.
  EXPECT_FLOAT_EQ(play.callBoss().initHP, loadTemplate("Monster/boss_maotouying").get<Boss>().body().HP / 4);
  // A route once taken is not offered again, and the lowest one not yet shown fills the gap: 2, 3,
  // 4 becomes 2, 3, 5 after route 4, then 3, 5, 6 after route 2. Once fewer than three remain the
  // doors move together, to 0.5 and -0.5 and at last to 0.
  for (const Choice& c : {Choice{{{2, 1}, {3, 0}, {4, -1}}, 4, 10, "Monster/boss_ciweidawang", 1 / 1.5f},
                          Choice{{{2, 1}, {3, 0}, {5, -1}}, 2, 4, "Monster/boss_haodazhutou", 1},
                          Choice{{{3, 1}, {5, 0}, {6, -1}}, 5, 13, "Monster/boss_xiaoxiongmao", 1.5f},
                          Choice{{{3, 0.5f}, {6, -0.5f}}, 6, 15, "Monster/boss_huomao", 1.7f},
                          Choice{{{3, 0}}, 3, 7, "Monster/boss_fengganeyuwang", 2}}) {
    heroine().protectFor(0);
    play.reachDoors();
    ASSERT_EQ(openDoors(), c.offered);
    EXPECT_EQ(heroine().timer_WUDI < -5, backgrounds().BgNum != 14);
    // Just over the two seconds that a door takes.
    play.waitInDoor(c.route, 2.1);
    EXPECT_EQ(backgrounds().BgNum, c.background);
    EXPECT_THAT(openDoors(), IsEmpty());
    EXPECT_FLOAT_EQ(play.callBoss().initHP, loadTemplate(c.boss).get<Boss>().body().HP * c.strength);
  }

  // No door leads to the final section, and the blue mouse is its last boss.
  for (const int next : {8, 9, 17, 18, 19}) {
    // Route 3 began with background 7, so 8 and 9 finish it, and 17 to 19 follow without a choice.
    play.beatBoss();
    EXPECT_EQ(backgrounds().BgNum, next);
  }
  // Long enough for three more bosses at about 40 s each, if there were still any to come.
  play.wait(150);
  EXPECT_THAT(openDoors(), IsEmpty());
  EXPECT_FALSE(bosses().BossSave);
  // A single backdrop shows that those passed on the way were cleared away.
  EXPECT_EQ(inTheStage<Backdrop>().size(), 1u);
  EXPECT_FALSE(inTheStage<Enemy>().empty()) << "the waves go on for as long as she does";
}

TEST(Run, ABossComesOnTimeUnlessTheStageIsHeld) {
  QuickRun play;
  game().bgUnit->holdStage(true);
  play.wait(5);
  game().bgUnit->holdStage(false);
  // start() used up 4 s and the 5 s on hold do not count. So no boss may be there at 39.5 s, and
  // one must have come by 40.5 s.
  play.wait(35.5);
  EXPECT_FALSE(bosses().BossSave);
  play.wait(1);
  EXPECT_TRUE(bosses().BossSave);
}

TEST(Run, ADoorTakesTwoSecondsOnEndEvenIfTheLastRunTookIt) {
  QuickRun play;
  for (int run = 1; run <= 2; ++run) {
    play.reachDoors();
    EXPECT_FALSE(play["OneLv03/mask"].isActive());
    play.waitInDoor(3, 1.8);
    // The two stays add up to 3.6 s, but neither reaches 2. Stepping out has to set the count back
    // to nothing, or this would open the way.
    play.waitInDoor(3, 1.8);
    EXPECT_EQ(backgrounds().BgNum, 3) << "run " << run;
    play.waitInDoor(3, 2.1);
    EXPECT_EQ(backgrounds().BgNum, 7);
    EXPECT_EQ(backgrounds().Round, 1);
    // Begins the second run in the same game, where a count or a used-up route left from the first
    // would show.
    play.start();
  }
}

TEST(Run, LeavingTakesDoorsAndPrizesAway) {
  for (const auto leave : {&Game::INGAME_Level, &Game::GotoLogin}) {
    // Half a second after the last boss the doors may still be on their way, while after 4 s they
    // have had the time that reachDoors allows. Leaving has to clear up in both cases.
    for (const double afterTheBoss : {0.5, 4.0}) {
      QuickRun play;
      for (int boss = 0; boss < 3; ++boss) play.beatBoss();
      play.wait(afterTheBoss);
      (game().*leave)();
      play.wait(3);
      EXPECT_THAT(openDoors(), IsEmpty()) << afterTheBoss;
      EXPECT_FALSE(play["load02"].isActive());
      // Searches the whole scene and not just the stage, and reports each prize left over with its
      // path.
      Scene::current().forEachRunning<Porp>([](Porp& left) { ADD_FAILURE() << left.object().path(); });
    }
  }
}

// Nothing caps the levels that prizes give.
TEST(Run, ItsPrizesTakeEveryLevelToItsTopAndNoFurther) {
  QuickRun play;
  for (int background = 1; background <= BossUnit_One::kBosses; ++background) {
    // Set by hand, so that the prizes of each boss can be had without flying the routes.
    backgrounds().BgNum = background;
    play.beatBoss();
    // Brought to her, since she does not move to pick them up.
    for (Porp* prize : inTheStage<Porp>()) prize->object().setPosition(heroine().object().position());
    play.wait(1);
  }
  using enum Upgrade;
  for (const Upgrade upgrade : {Hp, Sp, Melee, Skill01, Skill02, Skill03, Skill04}) {
    // Tested for equality, because a prize too many would push a level past its top just as one
    // too few would leave it short.
    EXPECT_EQ(heroine().levels[upgrade], topLevelOf(upgrade)) << enumName(upgrade);
  }
}

void startRunByKeys(TestGame& play) {
  // The first Return asks for confirmation, Escape backs out of it, and the other two ask again
  // and agree.
  for (const char* key : {"Return", "Escape", "Return", "Return"}) {  // With second thoughts at the confirmation.
    play.wait(0.5);
    play.press(key);
  }
  play.wait(4);
}

void enterFromTitle(TestGame& play, std::string_view mode) {
  for (const std::string_view button : {std::string_view("Login_Start"), mode}) {
    play.wait(0.5);
    play.click(button);
  }
}

TEST(Run, StartsFromAnEmptySaveAndEndsWithHerOneLife) {
  TestGame play;
  play.reachTitle();
  enterFromTitle(play, "P_ModeSelection/run");
  // Either key must lead from the end of a run back to the run's own menu, where the next round
  // starts without passing the title.
  for (const char* key : {"Return", "Escape"}) {
    startRunByKeys(play);
    ASSERT_EQ(game().status, Status::InGame);
    EXPECT_EQ(heroine().HP, 2);
    EXPECT_EQ(backgrounds().BgNum, 1);
    // She is not invulnerable here and does nothing, so the waves are left to end the run.
    ASSERT_TRUE(play.waitUntil([] { return game().IsGameOver; }, 200));
    play.wait(1);
    EXPECT_FALSE(play["GameOver_Continue"].isActive());
    play.press(key);
    play.wait(2.5);
    EXPECT_EQ(game().status, Status::LevelOne);
  }
  EXPECT_EQ(game().FirstStartNum, 0);
}

TEST(Run, LeavesTheStoryAsItWas) {
  // Levels and weapons differ from those that a run begins with, so the two cannot be mistaken for
  // each other.
  LevelSelect play({{"SAVE_score_Weapon", 37}, {"SAVE_HpLevel", 2}, {"SAVE_Bullet01Num", 2}, {"SAVE_Bullet02Num", 4}},
                   {.invulnerable = true});
  // Puts all that the run could disturb into one list, so that a single comparison covers it.
  const auto story = [] {
    std::vector<int> values{game().score_Weapon, game().level_open_Num, rowOf(hud().Bullet01Num),
                            rowOf(hud().Bullet02Num), heroine().mainWeapon(Weapon::Bullet02).attribute};
    for (int i = 0; i < kUpgradeCount; ++i) values.push_back(heroine().levels[static_cast<Upgrade>(i)]);
    return values;
  };
  const std::vector<int> before = story();

  play.choose("Level_Back");
  enterFromTitle(play, "P_ModeSelection/run");
  startRunByKeys(play);
  // The save says 2, so 0 shows that the run has levels of its own.
  EXPECT_EQ(heroine().levels[Upgrade::Hp], 0);
  EXPECT_EQ(hud().Bullet02Num, Weapon::Melee);
  // The pickups, the key and the beaten boss give the run something to change, which would show up
  // in the story if the two shared it.
  for (const char* item : {"Porp/prop_score_5", "Porp/prop_Zhuaji", "Porp/prop_A_a3"}) {
    heroine().collect(loadTemplate(item).get<Porp>());
  }
  play.press("L");
  bosses().BossInitTime = 60;
  play.wait(1);
  bosses().BossSave->get<Boss>().body().Die();
  play.press("Escape");
  play.wait(0.5);
  play.choose("Push_Tolevel");
  play.wait(2.5);
  play.choose("run_back");

  enterFromTitle(play, "P_ModeSelection/story");
  play.wait(0.5);
  ASSERT_EQ(game().status, Status::Level);
  EXPECT_EQ(story(), before);
}

// Plays a whole run, and gives its backgrounds in the order in which they came.
std::vector<std::string> flyWholeRun(TestGame& play) {
  const StageReport report = playStage(play, {.stage = kRunStage});
  EXPECT_EQ(report.result, StageReport::Result::won);
  EXPECT_LE(report.longestQuiet().seconds(), 8) << "from " << report.longestQuiet().from;
  EXPECT_THAT(report.objectsLeft, IsEmpty());

  // Taking the events empties the log, so a second run in the same game is judged by its own
  // backgrounds.
  std::vector<std::string> places = play.events.take(EventKind::spawn);
  std::erase_if(places,
                [](const std::string& path) { return !path.starts_with("BGOne/") || path.ends_with("Random"); });
  // Holds only if no background is skipped or comes twice without another being left out.
  EXPECT_EQ(std::ssize(places), BGUnit_One::kBackgrounds);
  return places;
}

TEST(WholeRun, TakesAllFiveRoutesInAnOrderThatDependsOnTheSeed) {
  const auto placesOf = [](std::uint32_t seed, int difficulty) {
    TestGame play({.seed = seed, .fps = 30, .difficulty = difficulty, .invulnerable = true});
    return flyWholeRun(play);
  };
  // The lists are compared place by place, so the same backgrounds in another order count as
  // different.
  EXPECT_NE(placesOf(2, 1), placesOf(3, 3));
}

TEST(WholeRun, CanBeFlownTwiceInARow) {
  // One game for both, so that whatever the first run leaves behind meets the second.
  TestGame play({.invulnerable = true});
  flyWholeRun(play);
  flyWholeRun(play);
}

}  // namespace
}  // namespace lark
