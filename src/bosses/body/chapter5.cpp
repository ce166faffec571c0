// How the bosses of Lantern Town's first two stages attack.

#include "bosses/body/timeline.h"
#include "hero/player.h"

namespace lark {
namespace {

// --- The red panda (xiaoxiongmao)

Sequence IEef_Boss5_1Fly(Enemy_boss& b) {
  // Three bursts of five, with pauses of 2 and 1 between them. The last has twice the gap, so it
  // comes at half the pace.
  co_await Wait{0};
  co_await salvo(5, 0.1, spawnAt, b.bulletTemplate, b.thefire);
  co_await Wait{2};
  co_await salvo(5, 0.1, spawnAt, b.bulletTemplate, b.thefire);
  co_await Wait{1};
  co_await salvo(5, 0.2, spawnAt, b.bulletTemplate, b.thefire);
}

Sequence IEef_Boss5_1Attack01(Enemy_boss& b) { return spawnAfter(1, b.ef_BossAttack01, b.thefire); }

// The red panda has no Attack02, so ef_BossAttack02_2 is free to hold the effect of its entrance.
void pandaAppears(Enemy_boss& b) { spawnAt(b.ef_BossAttack02_2, b.object()); }

// Moves BABA towards the heroine and leaves the boss itself where it is. The factor frameTime()
// makes the pace independent of the frame rate: at speed 3 and a frame of 0.02, the direction is
// scaled by 0.06. Her position is read again on each frame, so the chase bends as she moves.
void FlyToHeroPlay(Enemy_boss& b) {
  if (b.BABA) b.BABA->moveBy(directionOf(heroine().object().position() - b.BABA->position()) * b.speed * frameTime());
}

// --- The tiger demon's head (laohuyaotou)

Sequence IEef_Boss5_1_3Attack01(Enemy_boss& b) {
  // The wait is inside spawnAfter, so the second shot, from another template, follows right behind
  // the first.
  co_await spawnAfter(1, b.ef_BossAttack01_2, b.thefire, spawnAligned);
  spawnAligned(b.ef_BossAttack01, b.thefire);
}

Sequence IEef_Boss5_1_3Skill01(Enemy_boss& b) {
  co_await Wait{1};
  // Six copies in one frame from one muzzle; only the template can spread them.
  for (int i = 0; i < 6; ++i) spawnAt(b.ef_BossSkill01, b.thefire);
}

// Along its five anchors and back.
Sequence IEef_Boss5_1_3Skill02(Enemy_boss& b) {
  co_await Wait{1};
  for (int step = -4; step <= 4; ++step) {
    if (step > -4) co_await Wait{0.15};
    // The index 4 - |step| runs 0, 1, 2, 3, 4, 3, 2, 1, 0, so the far anchor fires once and the
    // others twice. The wait is skipped before the first shot, which puts the nine shots from 1 to
    // 1 + 8 × 0.15 = 2.2. It needs five anchors in rot.
    spawnAligned(b.ef_BossSkill01_2, b.rot[4 - std::abs(step)]);
  }
}

// --- The fire cat (huomao)

Sequence IEef_Boss5_2Skill01(Enemy_boss& b) {
  return salvoAfter(0.5, 7, 0.2, spawnAt, b.ef_BossSkill01, b.thefire, b.thefire2);
}

// --- The giant silver fox (yinhujuguai). Its `rot` are templates.

Sequence IEef_Boss5_2_3Attack01(Enemy_boss& b) {
  return salvoAfter(0.95, 4, 0.02, spawnAt, b.bulletTemplate, b.thefire2);
}

Sequence IEef_Boss5_2_3Attack02(Enemy_boss& b) {
  co_await Wait{1.5};
  // The shake marks the start of the salvo, and so stands between the wait and the first shot.
  CameraShake::ShakeAni(3);
  co_await salvo(6, 0.2, spawnAt, b.ef_BossAttack02, b.thefire);
}

Sequence IEef_Boss5_2_3Attack03(Enemy_boss& b) {
  co_await Wait{1.2};
  CameraShake::ShakeAni(3);
  co_await salvo(3, 0.1, spawnAt, b.ef_BossAttack02_2, b.thefire2);
}

Sequence IEef_Boss5_2_3Attack04(Enemy_boss& b) { return salvoAfter(1.1, 3, 0.1, spawnAt, b.bulletTemplate, b.thefire); }

Sequence IEef_Boss5_2_3Skill01(Enemy_boss& b) {
  // The start varies by up to 0.1, and the gaps below vary as well, so the burst is never quite
  // the same.
  co_await Wait{randomFloat(2, 2.1f)};
  CameraShake::ShakeAni(3);
  co_await salvo(13, {0.1, 0.15}, spawnAligned, b.ef_BossAttack02, b.thefire);
}

// Spawned under the muzzle so that the attack follows the mouth as the clip moves it. The local
// position is then zeroed and the angle copied, which drops any offset the template brings.
void holdInMouth(Enemy_boss& b, ObjectRef attack) {
  Object& held = spawnUnder(attack, b.thefire);
  held.setLocalPosition({});
  held.setRotation(b.thefire->rotation());
}

Sequence IEef_Boss5_2_3Skill02(Enemy_boss& b) {
  spawnAt(b.effect_jump, b.thefire);
  co_await Wait{1.5};
  CameraShake::ShakeAni(3);
  // The first entry of rot, used as the template to spawn and not as an anchor.
  holdInMouth(b, b.rot[0]);
}

Sequence IEef_Boss5_2_3Skill03(Enemy_boss& b) {
  // One Gap serves both the pause after the first shot and the gaps in the salvo, so all 1 + 12 =
  // 13 shots keep the same rhythm.
  const Gap gap{0.1, 0.15};
  spawnAt(b.effect_jump, b.thefire);
  co_await Wait{2};
  CameraShake::ShakeAni(3);
  holdInMouth(b, b.ef_BossSkill01_2);
  // The first shot is placed with spawnAt and the twelve after it with spawnAligned, which is why
  // it stands outside the salvo.
  spawnAt(b.ef_BossSkill01_3, b.thefire);
  co_await gap.wait();
  co_await salvo(12, gap, spawnAligned, b.ef_BossSkill01_3, b.thefire);
}

// Takes the fourth entry, so the fox needs at least four templates in rot.
Sequence IEef_Boss5_2_3Skill04(Enemy_boss& b) { return spawnAfter(1.1, b.rot[3], b.thefire, spawnAligned); }

// It rears up, for a bite or to hold what it bites.
Enemy_boss& foxRears(Enemy_boss& b) { return b.soundAfter(1.4f, "se_boss_yinhujuguai03").pose("Attack02"); }

}  // namespace

const BodyScript kRedPandaBody{.Fly = [](Enemy_boss& b) { b.run(IEef_Boss5_1Fly); },
                               .Attack01 = [](Enemy_boss& b) { b.run(IEef_Boss5_1Attack01); },
                               .atStart = pandaAppears,
                               .eachFrame = FlyToHeroPlay};
const BodyScript kTigerHeadBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_laohuyaotou_atk01").run(IEef_Boss5_1_3Attack01); },
    // The bite is all in its clip.
    .Attack02 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_laohuyaotou_atk02").pose("Attack02"); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_laohuyaotou_ski01").run(IEef_Boss5_1_3Skill01); },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_laohuyaotou_ski02").run(IEef_Boss5_1_3Skill02); }};
const BodyScript kFireCatBody{
    .Attack01 =
        [](Enemy_boss& b) {
          // One shot from each muzzle, 0.2 apart, with no timeline of its own.
          b.fireAfter(0.5f, b.bulletTemplate, b.thefire).fireAfter(0.7f, b.bulletTemplate, b.thefire2);
        },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss5_2Skill01); }};
// Some templates serve two attacks: bulletTemplate the first and the fourth, from different
// muzzles, and ef_BossAttack02 the second attack and the first skill. A change to either template
// shows in both.
const BodyScript kSilverFoxBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_fire08").run(IEef_Boss5_2_3Attack01); },
    .Attack02 = [](Enemy_boss& b) { foxRears(b).run(IEef_Boss5_2_3Attack02); },
    .Attack03 = [](Enemy_boss& b) { b.pose("Attack03").run(IEef_Boss5_2_3Attack03); },
    .Attack04 = [](Enemy_boss& b) { b.pose("Attack04").run(IEef_Boss5_2_3Attack04); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(1.5f, "se_boss_yinhujuguai02").run(IEef_Boss5_2_3Skill01); },
    .Skill02 = [](Enemy_boss& b) { foxRears(b).run(IEef_Boss5_2_3Skill02); },
    .Skill03 =
        [](Enemy_boss& b) { b.soundAfter(1.5f, "se_boss_yinhujuguai02").run(IEef_Boss5_2_3Skill03).pose("Skill03"); },
    .Skill04 = [](Enemy_boss& b) { b.run(IEef_Boss5_2_3Skill04).pose("Skill04"); }};
// Names no handlers, so each stays at its default and this body adds no attack of its own.
const BodyScript kSpareBody{};

// Covers the four bosses above that have handlers. A helper such as holdInMouth is called directly
// by a timeline and isn't named.
void listChapter5Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss5_1Fly, IEef_Boss5_1Attack01, IEef_Boss5_1_3Attack01, IEef_Boss5_1_3Skill01,
            IEef_Boss5_1_3Skill02, IEef_Boss5_2Skill01);
  FUNCTIONS(s, IEef_Boss5_2_3Attack01, IEef_Boss5_2_3Attack02, IEef_Boss5_2_3Attack03, IEef_Boss5_2_3Attack04,
            IEef_Boss5_2_3Skill01, IEef_Boss5_2_3Skill02, IEef_Boss5_2_3Skill03, IEef_Boss5_2_3Skill04);
}

}  // namespace lark
