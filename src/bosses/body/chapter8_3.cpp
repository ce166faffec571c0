// How Ming's household attacks: the first four bosses of Tiger's Feast.

#include "bosses/body/timeline.h"
#include "monsters/bg_trap_unit.h"

namespace lark {
namespace {

// --- The demon bell (mozhong)

Sequence IEef_Boss8_3Attack01(Enemy_boss& b) {
  co_await spawnAfter(0.5, b.ef_BossAttack01, b.thefire3);
  // The delays add up because each spawn is awaited: the second effect comes at 0.5 + 0.02 = 0.52
  // seconds.
  co_await spawnAfter(0.02, b.ef_BossAttack01_2, b.thefire3);
}

Sequence IEef_Boss8_3Attack02(Enemy_boss& b) {
  // Each gap is counted from the shot before it, so the seven shots leave at 0.1, 0.4, 0.65, 0.95,
  // 1.2, 1.5 and 1.75 seconds.
  for (const double gap : {0.1, 0.3, 0.25, 0.3, 0.25, 0.3, 0.25}) {
    co_await Wait{gap};
    // The rotation is set on the spawned copy, so each shot gets its own random angle in whole
    // degrees and the template keeps its own.
    spawnAt(b.ef_BossAttack02, b.thefire).setRotation(turnAboutZ(static_cast<float>(randomInt(0, 360))));
  }
}

Sequence IEef_Boss8_3Skill01(Enemy_boss& b) {
  return salvoAfter(0.165, 11, 0.165, spawnAligned, b.ef_BossSkill01, b.thefire2);
}

Sequence IEef_Boss8_3Skill02(Enemy_boss& b) {
  return salvoAfter(0.7, 2, 1, spawnAligned, b.ef_BossSkill02, b.thefire2);
}

// The rest of the peal that the brain's cry begins.
void bellRingsIn(Enemy_boss& b) { b.soundAfter(0.4f, "se_mozhong_02").soundAfter(0.7f, "se_mozhong_01"); }

// --- The demon elephant (moxiang)

Sequence IEef_Boss8_3_2Attack01(Enemy_boss& b) { return spawnAfter(0.5, b.ef_BossAttack01, b.thefire, spawnAligned); }

Sequence IEef_Boss8_3_2Attack02(Enemy_boss& b) {
  return salvoAfter(0.3, 5, 0.3, spawnAligned, b.ef_BossAttack02, b.thefire2);
}

// Three stages in strict order, each awaited before the next begins: a salvo of ten from
// `thefire3`, a single different effect from `thefire2`, then nine more of the first kind.
// Lengthening one stage pushes back those after it.
Sequence IEef_Boss8_3_2Skill01(Enemy_boss& b) {
  co_await salvoAfter(0.1, 10, 0.1, spawnAt, b.ef_BossSkill01_2, b.thefire3);
  co_await spawnAfter(0.1, b.ef_BossSkill01, b.thefire2);
  co_await salvoAfter(0.2, 9, 0.2, spawnAt, b.ef_BossSkill01_2, b.thefire3);
}

Sequence IEef_Boss8_3_2Skill02(Enemy_boss& b) { return spawnAfter(1.5, b.ef_BossSkill02, b.thefire2, spawnAligned); }

// --- The golden rooster (jinji)

Sequence IEef_Boss8_3_3Attack01(Enemy_boss& b) { return spawnAfter(0.4, b.ef_BossAttack01, b.thefire); }

Sequence IEef_Boss8_3_3Attack02(Enemy_boss& b) {
  // Each beat awaits its whole salvo, so the second one's 0.3-second delay starts only when the
  // first beat is over. That sets the two pairs apart.
  for (int beat = 0; beat < 2; ++beat) {
    co_await salvoAfter(0.3, 2, 0.1, spawnAligned, b.ef_BossAttack02, b.thefire, b.thefire2);
  }
}

// The leap is all in its clip.
Sequence IEef_Boss8_3_3Skill01(Enemy_boss&) {
  // Nothing is spawned; the wait only times the shake to the clip. The body script's heavy sound
  // follows at 2.2 seconds, so a change to the clip touches both numbers.
  co_await Wait{2.1};
  CameraShake::ShakeAni(3);
}

Sequence IEef_Boss8_3_3Skill02(Enemy_boss& b) {
  return salvoAfter(0.2, 9, 0.2, spawnAt, b.ef_BossSkill02, b.thefire, b.thefire2);
}

// --- The tiger chef (huyaochushi). His `OtherObj` is the wok.

Sequence rattleTheDishes() {
  // Takes no body, since it touches only the shared trap unit and the camera.
  co_await Wait{1};
  // Looked up after the wait, so what counts is whether a trap unit exists at that moment. Without
  // one, the camera still shakes.
  if (BG_TrapUnit::_BG_TrapUnit) BG_TrapUnit::_BG_TrapUnit->StartJump();
  CameraShake::ShakeAni(3);
}

Sequence IEef_Boss8_3_4Attack01(Enemy_boss&) { return rattleTheDishes(); }
// Same timeline as `Attack01`; the two attacks differ in their pose, and each keeps its own name
// for the list below.
Sequence IEef_Boss8_3_4Attack02(Enemy_boss&) { return rattleTheDishes(); }

Sequence IEef_Boss8_3_4Attack03(Enemy_boss& b) {
  // The long first gap is the wind-up, the short ones the burst: pairs leave at 1, 1.05, 1.1, 1.15
  // and 1.2 seconds, ten shots in all, and the shake comes with the last pair.
  for (const double gap : {1.0, 0.05, 0.05, 0.05, 0.05}) {
    co_await Wait{gap};
    spawnAt(b.ef_BossAttack01, b.thefire2);
    spawnAt(b.ef_BossAttack01_2, b.thefire2);
  }
  CameraShake::ShakeAni(3);
}

Sequence IEef_Boss8_3_4Skill01(Enemy_boss& b) {
  // Two bursts of four from the same muzzle, at 0.5 and 0.52 seconds, eight shots in all. The
  // shake follows the second burst.
  for (const double gap : {0.5, 0.02}) {
    co_await Wait{gap};
    for (int i = 0; i < 4; ++i) spawnAt(b.ef_BossSkill01, b.thefire2);
  }
  CameraShake::ShakeAni(4);
}

}  // namespace

// The bell's `atStart` is called once, from `onStart`, after the body has its components and its
// full HP.
const BodyScript kBellBody{
    .Attack01 =
        [](Enemy_boss& b) {
          // The order of the two sounds in the chain does not matter: both delays start now, so
          // the one at 0.5 is heard before the one at 0.55.
          b.soundAfter(0.55f, "se_fire017").soundAfter(0.5f, "se_mozhong_01").run(IEef_Boss8_3Attack01);
        },
    .Attack02 =
        [](Enemy_boss& b) {
          // The sounds keep an even beat of 0.3 seconds, while the timeline's seven shots come at
          // uneven gaps, so the two are not paired one to one.
          b.pose("Attack02")
              .soundsAfter({0.3f, 0.6f, 0.9f, 1.2f, 1.5f}, "se_mozhong_03")
              .soundAfter(1.8f, "se_mozhong_02")
              .run(IEef_Boss8_3Attack02);
        },
    .Skill01 =
        [](Enemy_boss& b) {
          b.run(IEef_Boss8_3Skill01).soundsAfter({0.2f, 0.5f, 0.8f, 1.1f, 1.4f, 1.7f, 2}, "se_mozhong_03");
        },
    .Skill02 =
        [](Enemy_boss& b) {
          // The sounds stand 1 second apart, which matches the gap of the salvo.
          b.run(IEef_Boss8_3Skill02).soundsAfter({0.5f, 1.5f}, "se_fire017");
        },
    .atStart = bellRingsIn};
const BodyScript kElephantBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_fire01").run(IEef_Boss8_3_2Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").run(IEef_Boss8_3_2Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_2Skill01).soundAfter(0.5f, "se_fire017"); },
    .Skill02 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_2Skill02).soundAfter(1.2f, "se_fire002"); }};
const BodyScript kRoosterBody{
    .Attack01 =
        [](Enemy_boss& b) {
          b.soundAfter(0.1f, "se_boss_jinji01").soundAfter(0.5f, "se_fire25").run(IEef_Boss8_3_3Attack01);
        },
    .Attack02 =
        [](Enemy_boss& b) {
          b.pose("Attack02").soundsAfter({0.2f, 1}, "se_fire016").run(IEef_Boss8_3_3Attack02);
        },
    .Skill01 =
        [](Enemy_boss& b) {
          b.run(IEef_Boss8_3_3Skill01).soundAfter(0.5f, "se_boss_jinji02").soundAfter(2.2f, "se_boss_jinji_zhongji");
        },
    .Skill02 =
        [](Enemy_boss& b) {
          b.run(IEef_Boss8_3_3Skill02).soundAfter(0.3f, "se_boss_jinji02").soundAfter(0.9f, "se_boss_jinji01");
        }};
// `Attack02` to `Attack04` call `poseBoth` so that the wok's animator gets the trigger too.
// `Attack01` and `Skill01` need no such call, because `perform` does it for them.
const BodyScript kChefBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_hit10").run(IEef_Boss8_3_4Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.poseBoth("Attack02").soundAfter(1, "se_hit10").run(IEef_Boss8_3_4Attack02); },
    .Attack03 =
        [](Enemy_boss& b) { b.poseBoth("Attack03").soundAfter(0.9f, "se_fire004").run(IEef_Boss8_3_4Attack03); },
    // The cleaver's flight is all in his clip.
    .Attack04 = [](Enemy_boss& b) { b.poseBoth("Attack04").soundAfter(0.8f, "se_fire25"); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_4Skill01).soundAfter(0.5f, "se_boss_huyaochushi_ski01"); }};

// A timeline's place here does not make it an attack: what an action runs is decided by the body
// scripts above.
void listFeastTimelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss8_3Attack01, IEef_Boss8_3Attack02, IEef_Boss8_3Skill01, IEef_Boss8_3Skill02,
            IEef_Boss8_3_2Attack01, IEef_Boss8_3_2Attack02, IEef_Boss8_3_2Skill01, IEef_Boss8_3_2Skill02);
  FUNCTIONS(s, IEef_Boss8_3_3Attack01, IEef_Boss8_3_3Attack02, IEef_Boss8_3_3Skill01, IEef_Boss8_3_3Skill02,
            IEef_Boss8_3_4Attack01, IEef_Boss8_3_4Attack02, IEef_Boss8_3_4Attack03, IEef_Boss8_3_4Skill01);
}

}  // namespace lark
