// How the bosses of The Way Home attack. Boli's attacks are in chapter2.cpp.

#include "bosses/body/timeline.h"
#include "core/game.h"
#include "hero/player.h"
#include "platform/render/trail.h"

namespace lark {
namespace {

// Reads her position at the moment of the call and places the strike 1.5 above it. The strike
// isn't made her child, so she can step out from under it. Callers wait first and call this last,
// so that it aims at where she is then.
void spawnAboveHeroine(ObjectRef strike) { spawnAt(strike, heroine().object()).moveBy({0, 1.5f, 0}); }

// The clip sweeps the muzzle meanwhile.
Sequence spray(Enemy_boss& b, ObjectRef shot) { return salvo(13, 0.17, spawnAligned, shot, b.thefire); }

// --- The sloth (shuxiong)

Sequence IEef_Boss5_3Attack01(Enemy_boss& b) {
  co_await Wait{0.85};
  // The trail is on thefire2 while the shots leave from thefire. It is switched on just before the
  // salvo and off 0.35 after it, so keep the two switches around whatever you add. The object at
  // thefire2 must carry a Trail.
  b.thefire2->get<Trail>().setEnabled(true);
  co_await salvo(3, 0.05, spawnAt, b.ef_BossAttack01, b.thefire);
  co_await Wait{0.35};
  b.thefire2->get<Trail>().setEnabled(false);
}

Sequence IEef_Boss5_3Attack02(Enemy_boss& b) {
  co_await salvoAfter(0.83, 2, 0.17, spawnAligned, b.ef_BossAttack02, b.thefire);
  CameraShake::ShakeAni(4);
  // The same 0.17 as the gaps before it and inside spray, so the burst goes on in the same beat
  // after the shake.
  co_await Wait{0.17};
  co_await spray(b, b.ef_BossAttack02);
}

Sequence IEef_Boss5_3Skill01(Enemy_boss& b) {
  co_await Wait{randomFloat(0.5f, 0.7f)};
  // The skill has no template of its own and sprays the one from the second attack.
  co_await spray(b, b.ef_BossAttack02);
}

// --- The red mouse (honglaoshu)

Sequence IEef_Boss5_3_2Attack01(Enemy_boss& b) { return spawnAfter({1.18, 1.2}, b.ef_BossAttack01, b.thefire); }
Sequence IEef_Boss5_3_2Attack02(Enemy_boss& b) { return spawnAfter({0.8, 0.85}, b.ef_BossAttack02, b.thefire); }

// --- The blue mouse (lanlaoshu)

Sequence IEef_Boss5_3_2_2Attack01(Enemy_boss& b) { return spawnAfter(1, b.ef_BossAttack01, b.thefire); }

Sequence IEef_Boss5_3_2_2Attack02(Enemy_boss& b) {
  // Drawn anew each time, so the spray starts anywhere from 0.45 to 0.7. The skill below has the
  // same shape and differs only in its template.
  co_await Wait{randomFloat(0.45f, 0.7f)};
  co_await spray(b, b.ef_BossAttack02);
}

Sequence IEef_Boss5_3_2_2Skill01(Enemy_boss& b) {
  co_await Wait{randomFloat(0.45f, 0.7f)};
  co_await spray(b, b.ef_BossSkill01);
}

// --- The mother monster (mamaguai)

Sequence IEef_Boss5_3_3_2Attack01(Enemy_boss& b) {
  return salvoAfter({0.75, 0.85}, 3, 0.1, spawnAt, b.ef_BossAttack01, b.thefire2);
}

Sequence IEef_Boss5_3_3_2Attack02(Enemy_boss& b) {
  // One shot between 0.9 and 0.95, then 0.55 later a salvo of two, all from the same template and
  // muzzle.
  co_await spawnAfter({0.9, 0.95}, b.ef_BossAttack02, b.thefire2);
  co_await salvoAfter(0.55, 2, 0.1, spawnAt, b.ef_BossAttack02, b.thefire2);
}

Sequence IEef_Boss5_3_3_2Attack03(Enemy_boss& b) { return spawnAfter(1, b.ef_BossAttack02_2, b.thefire); }

Sequence IEef_Boss5_3_3_2Skill01(Enemy_boss& b) {
  // Ten shots 0.35 apart, the last of them at 1 + 9 × 0.35 = 4.15.
  return salvoAfter(1, 10, 0.35, spawnAt, b.ef_BossSkill01, b.thefire3);
}

Sequence IEef_Boss5_3_3_2Skill02(Enemy_boss& b) {
  co_await Wait{1};
  spawnAboveHeroine(b.ef_BossSkill02);
}

// Runs as the body's atDeath handler. It needs nothing from the boss, so the parameter has no
// name.
void monsterBursts(Enemy_boss&) { Sound::PlayAudioByName("se_hit12"); }

// --- Mother (mama)

// Down her five anchors and up again.
Sequence sweep(Enemy_boss& b, Placing place) {
  // The way of placing is passed in, so the third and fourth attacks share this path and differ
  // only in that and in their delay. The far anchor fires once and the others twice, nine shots
  // 0.1 apart. It needs five anchors in rot.
  for (const int anchor : {0, 1, 2, 3, 4, 3, 2, 1, 0}) {
    place(b.bulletTemplate, b.rot[anchor]);
    co_await Wait{0.1};
  }
}

// One of the three forms of the first skill, together with turnedPair and thunderstorm;
// IEef_Boss5_3_4Skill01 chooses between them.
Sequence oneStrike(Enemy_boss& b) {
  co_await spawnAfter(0.5, b.ef_BossSkill01_3, b.thefire2);
  CameraShake::ShakeAni(2);
}

Sequence turnedPair(Enemy_boss& b) {
  co_await spawnAfter(0.5, b.ef_BossSkill01_2, b.thefire2, spawnAligned);
  CameraShake::ShakeAni(1);
  co_await Wait{0.1};
  // Leaves from the same muzzle as the first shot but takes the angle of thefire3, which serves
  // here only as a direction.
  spawnAt(b.ef_BossSkill01_2, b.thefire2).setRotation(b.thefire3->rotation());
}

Sequence thunderstorm(Enemy_boss& b) {
  co_await Wait{0.3};
  game().IsWarning = true;
  spawnAt(b.effect_jump, b.thefire);
  CameraShake::ShakeAni(5);
  co_await Wait{0.8};
  // Five strikes, the first at 0.3 + 0.8 = 1.1 and the last at 3.1. Each looks up the heroine's
  // position again, so the storm follows her from strike to strike.
  for (int strike = 0; strike < 5; ++strike) {
    spawnAboveHeroine(b.ef_BossSkill01);
    co_await Wait{0.5};
  }
}

Sequence IEef_Boss5_3_4Attack01(Enemy_boss& b) { return spawnAfter(0.4, b.ef_BossAttack01, b.thefire); }

Sequence IEef_Boss5_3_4Attack02(Enemy_boss& b) {
  co_await spawnAfter(1, b.ef_BossAttack02, b.thefire);
  CameraShake::ShakeAni(3);
}

Sequence IEef_Boss5_3_4Attack03(Enemy_boss& b) {
  co_await Wait{0.5};
  CameraShake::ShakeAni(3);
  co_await sweep(b, spawnAligned);
}

Sequence IEef_Boss5_3_4Attack04(Enemy_boss& b) {
  // Starts 0.1 sooner than the third attack and leaves out its shake.
  co_await Wait{0.4};
  co_await sweep(b, spawnAt);
}

// A plain function that chooses one sequence and returns it, so the draw and the health are read
// once, as the skill starts. A draw of 5 or more gives the pair at any health. Below that the
// health decides: a draw of 3 gives one strike at 0.5 and the thunderstorm at 0.4. Adding a
// co_await here would turn it into a coroutine, and the returns would no longer compile.
Sequence IEef_Boss5_3_4Skill01(Enemy_boss& b) {
  if (randomInt(0, 10) >= 5) return turnedPair(b);
  return b.health() >= 0.5f ? oneStrike(b) : thunderstorm(b);
}

// The dash itself is the brain's.
Sequence IEef_Boss5_3_4Skill02(Enemy_boss&) {
  // Times the shake to the dash, so it has to be changed along with the brain's timing.
  co_await Wait{1.1};
  CameraShake::ShakeAni(3);
}

}  // namespace

const BodyScript kSlothBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_boss_shuxiong_atk01").run(IEef_Boss5_3Attack01); },
    .Attack02 =
        [](Enemy_boss& b) { b.soundAfter(0.1f, "se_boss_shuxiong_atk02").pose("Attack02").run(IEef_Boss5_3Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_boss_shuxiong_ski01").run(IEef_Boss5_3Skill01); }};
const BodyScript kRedMouseBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1.1f, "se_boss_honglaoshu02").run(IEef_Boss5_3_2Attack01); },
    .Attack02 =
        [](Enemy_boss& b) { b.soundAfter(0.8f, "se_boss_honglaoshu02").pose("Attack02").run(IEef_Boss5_3_2Attack02); },
    // The joyride is all in its clip.
    .Skill01 =
        [](Enemy_boss& b) {
          // The second sound is repeated at five moments, all counted from the start of the skill,
          // so they must be set again if the clip's length changes.
          b.soundAfter(0.1f, "se_boss_laoshu01").soundsAfter({1, 1.5f, 2.1f, 2.7f, 3.2f}, "se_boss_honglaoshu01");
        }};
// The blue mouse sets off no sounds in its handlers, unlike the others here.
const BodyScript kBlueMouseBody{.Attack01 = [](Enemy_boss& b) { b.run(IEef_Boss5_3_2_2Attack01); },
                                .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").run(IEef_Boss5_3_2_2Attack02); },
                                .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss5_3_2_2Skill01); }};
// The only body in this chapter with an atDeath handler.
const BodyScript kMotherMonsterBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_mamaguai_atk01").run(IEef_Boss5_3_3_2Attack01); },
    .Attack02 =
        [](Enemy_boss& b) {
          b.soundAfter(0.01f, "se_boss_mamaguai_atk02").pose("Attack02").run(IEef_Boss5_3_3_2Attack02);
        },
    .Attack03 =
        [](Enemy_boss& b) {
          b.soundAfter(0.5f, "se_boss_mamaguai_atk03").pose("Attack03").run(IEef_Boss5_3_3_2Attack03);
        },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_mamaguai_ski01").run(IEef_Boss5_3_3_2Skill01); },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_mamaguai_ski02").run(IEef_Boss5_3_3_2Skill02); },
    .atDeath = monsterBursts};
// The third and fourth attacks both fire bulletTemplate by way of sweep(), so a new template
// changes both. The first skill's sound at 0.2 plays whichever of its three forms is chosen.
const BodyScript kMotherBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.3f, "se_boss_mama04").run(IEef_Boss5_3_4Attack01); },
    .Attack02 =
        [](Enemy_boss& b) { b.pose("Attack02").run(IEef_Boss5_3_4Attack02).soundAfter(0.2f, "se_boss_mama01"); },
    .Attack03 =
        [](Enemy_boss& b) { b.pose("Attack03").run(IEef_Boss5_3_4Attack03).soundAfter(0.2f, "se_boss_mama02"); },
    .Attack04 = [](Enemy_boss& b) { b.pose("Attack04").run(IEef_Boss5_3_4Attack04); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss5_3_4Skill01).soundAfter(0.2f, "se_boss_mama03"); },
    .Skill02 = [](Enemy_boss& b) { b.run(IEef_Boss5_3_4Skill02).soundAfter(1, "se_boss_mama_ski02"); }};

// Names what the handlers pass to run(). The helpers spray, sweep, oneStrike, turnedPair and
// thunderstorm are left out, since they are reached only through the timelines named here.
void listWayHomeTimelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss5_3Attack01, IEef_Boss5_3Attack02, IEef_Boss5_3Skill01, IEef_Boss5_3_2Attack01,
            IEef_Boss5_3_2Attack02, IEef_Boss5_3_2_2Attack01, IEef_Boss5_3_2_2Attack02, IEef_Boss5_3_2_2Skill01);
  FUNCTIONS(s, IEef_Boss5_3_3_2Attack01, IEef_Boss5_3_3_2Attack02, IEef_Boss5_3_3_2Attack03, IEef_Boss5_3_3_2Skill01,
            IEef_Boss5_3_3_2Skill02);
  FUNCTIONS(s, IEef_Boss5_3_4Attack01, IEef_Boss5_3_4Attack02, IEef_Boss5_3_4Attack03, IEef_Boss5_3_4Attack04,
            IEef_Boss5_3_4Skill01, IEef_Boss5_3_4Skill02);
}

}  // namespace lark
