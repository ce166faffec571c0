/*
 * Runs the fight with the first stage's boss from its arrival to the panel that ends it, and
 * checks what each outcome leaves in the game status, the stage buttons and the clear codes. The
 * fixture lets the scheduler bring the boss on and keeps a reference to its body. A test then
 * hurts or kills the boss or the heroine, waits for a panel and answers it.
 */
#include "battlefield.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/save_data.h"
#include "frontend/level_morvane.h"
#include "hero/in_game.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "scratch_folder.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

constexpr LevelClearCode kWonOnNormal = 121;

// The first stage on Normal, cut short to the fight with its owl.
struct OwlFight : TestGame {
  explicit OwlFight(HeadlessOptions options = {}) : TestGame(std::move(options)) {
    startEmptyStage(1, Difficulty::Normal);
    // This keeps the boss from taking lives while a test waits. A direct call of Die still counts,
    // and loseLastLife relies on that.
    heroine().protectFor(1000);
    BossUnit& scheduler = *game().bossUnit;
    scheduler.setEnabled(true);
    // A countdown of 3 runs out well within the wait of 8, which leaves about 5 for the boss to
    // arrive and settle before it is looked up.
    scheduler[BossTimer::Level1_1__Boss01fireTimer].left = 3;
    wait(8);
    for (Object* child : scheduler.object().children()) {
      if (child->isActive()) owl = child->get<Boss>().body();
    }
  }

  bool shows(ObjectRef panel) {
    return waitUntil([&] { return panel->isActive(); }, 5);
  }

  // Presses the game over panel's button and lets the way back, or on, play out.
  void answer(const std::string& button) {
    wait(1);
    click(button);
    wait(6);
  }

  Ref<Enemy_boss> owl;
};

void loseLastLife() {
  // With one life left, a single Die is the last one, whatever number of lives the difficulty
  // gave.
  heroine().Life = 1;
  heroine().Die();
}

bool isOpen(int stage) { return game().stageButtons[stage]->interactable; }

TEST(BossFight, AWinShowsTheClearPanelAndOpensTheNextStageForGood) {
  const ScratchFolder folder;
  {
    // The inner block ends this game before the next one is made, so the second game can know of
    // the win only through the save file. The folder is declared outside the block because both
    // games use it.
    OwlFight play({.saveFile = folder / "save"});
    shoot(play, play.owl->object(), 1000);
    ASSERT_TRUE(play.shows(game().PanelWin));
    EXPECT_EQ(gameClock().scale(), 1);
    play.wait(3);
    play.press("Return");
    play.wait(6);
    EXPECT_EQ(game().status, Status::Level);
    EXPECT_TRUE(isOpen(2));
  }
  TestGame play({.saveFile = folder / "save"});
  play.reachTitle();
  game().StartInGame();
  play.wait(1);
  EXPECT_EQ(levels().clearCodes[1], kWonOnNormal);
  // Stage 2 is open but not won, and stage 3 is still shut, so one win opens exactly one stage.
  EXPECT_EQ(levels().clearCodes[2], kNeverWon);
  EXPECT_TRUE(isOpen(2));
  EXPECT_FALSE(isOpen(3));
}

TEST(BossFight, GivingUpWinsNothingAndTakesTheBossAway) {
  OwlFight play;
  loseLastLife();
  ASSERT_TRUE(play.shows(game().PanelGameOver));
  play.answer("GameOver_Tolevel");
  EXPECT_EQ(game().status, Status::Level);
  EXPECT_FALSE(play.owl);
  EXPECT_EQ(levels().clearCodes[1], kNeverWon);
  EXPECT_FALSE(isOpen(2));
}

TEST(BossFight, TheContinueTakesUpTheFightWhereItStood) {
  OwlFight play;
  shoot(play, play.owl->object(), 30);
  // Taken after the damage and before the fall, so a boss healed or replaced by the continue would
  // show up as a different number here or on its bar.
  const float hp = play.owl->HP;
  loseLastLife();
  ASSERT_TRUE(play.shows(game().PanelGameOver));
  play.answer("GameOver_Continue");
  EXPECT_EQ(play.owl->HP, hp);
  EXPECT_TRUE(hud().bossBars[0]->object().isActive());
  EXPECT_EQ(hud().bossBars[0]->value, hp);

  shoot(play, play.owl->object(), 1000);
  EXPECT_TRUE(play.shows(game().PanelWin));
}

TEST(BossFight, LosingTheLastLifeAsTheBossFallsIsStillAWinWhateverSheAnswers) {
  // At 0.0 the boss dies with no wait after her fall; the other delays spread its death over the
  // following second. With both answers this makes eight battles, each in a fresh game.
  for (const double bossOutlivesHerBy : {0.0, 0.3, 0.7, 0.95}) {
    for (const bool continues : {true, false}) {
      SCOPED_TRACE(testing::Message() << bossOutlivesHerBy << (continues ? " s, continuing" : " s, leaving"));
      OwlFight play;
      loseLastLife();
      play.wait(bossOutlivesHerBy);
      play.owl->Die();
      ASSERT_TRUE(play.shows(game().PanelGameOver));
      play.wait(3);
      // Time stays frozen and the win panel stays hidden until she answers, although the boss is
      // already dead.
      EXPECT_EQ(gameClock().scale(), 0);
      EXPECT_FALSE(game().PanelWin->isActive());

      play.answer(continues ? "GameOver_Continue" : "GameOver_Tolevel");
      // Continuing brings up the clear, which still needs its own Return. Leaving goes straight to
      // the map, so both paths meet at the checks below.
      if (continues) {
        EXPECT_TRUE(game().PanelWin->isActive());
        EXPECT_FALSE(hud().bossBars[0]->object().isActive());
        play.press("Return");
        play.wait(6);
      }
      EXPECT_EQ(game().status, Status::Level);
      EXPECT_EQ(gameClock().scale(), 1);
      EXPECT_FALSE(game().PanelGameOver->isActive());
      EXPECT_EQ(SaveData::get(SaveKey::level_open_Num), 1);
      EXPECT_EQ(levels().clearCodes[1], kWonOnNormal);
      EXPECT_TRUE(isOpen(2));
    }
  }
}

TEST(BossFight, ALifeThatIsNotHerLastLostAsTheBossFallsOnlyLeadsToTheClear) {
  OwlFight play;
  // Ends the fixture's long protection. Otherwise it would still be running at the end, and
  // IsInvincible would hold whatever the clear does.
  heroine().protectFor(0);
  heroine().Die();
  play.owl->Die();
  ASSERT_TRUE(play.shows(game().PanelWin));
  play.wait(4);
  EXPECT_TRUE(heroine().IsInvincible()) << "her respawn must not cut short the safety of the clear";
  play.press("Return");
  play.wait(6);
  EXPECT_EQ(game().status, Status::Level);
}

}  // namespace
}  // namespace lark
