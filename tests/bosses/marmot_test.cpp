/*
 * Fires the heroine's shots at the boss's shovel and checks that they come back only while its
 * rebound flag is set.
 */
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "bosses/brain/parts.h"
#include "core/game.h"
#include "hero/player.h"
#include "test_game.h"

namespace lark {
namespace {

TEST(Marmot, AShovelSendsHerShotsBackOnlyWhileItRebounds) {
  for (const bool rebounds : {true, false}) {
    TestGame play({.invulnerable = true});
    play.startEmptyStage(16);
    play.wait(5);
    Boss& brain = spawnUnder(loadTemplate("Monster/boss_baolietuboshu"), game().bossUnit->object()).get<Boss>();
    brain.IsOpen = false;  // So he never starts to fight.
    play.wait(2);
    const ObjectRef shovel = brain.body().rot[1];
    shovel->get<Parts>().IsRebound = rebounds;

    play.hold("J");
    for (int frame = 0; frame < 90; ++frame) {
      // Set again every frame, so she stays one unit to the left of the shovel however it moves,
      // and her shots keep meeting it.
      heroine().object().setPosition(shovel->position() - Vec3{1, 0, 0});
      play.frame();
    }
    EXPECT_EQ(play.events.count(EventKind::spawn, "Shot/rebound") > 0, rebounds);
    // Full health is expected in both runs, so a shovel that does not rebound still shields him.
    EXPECT_EQ(brain.health(), 1);
  }
}

}  // namespace
}  // namespace lark
