// How the bosses of Reed River attack.

#include "bosses/body/timeline.h"
#include "core/effects.h"

namespace lark {
namespace {

// --- The wind-dried crocodile king (fengganeyuwang)

Sequence IEef_Boss3_1Attack02(Enemy_boss& b) { return spawnAfter(1.1, b.ef_BossAttack02, b.object()); }

Sequence IEef_Boss3_1Skill01(Enemy_boss& b) {
  return salvoAfter({0.5, 0.52}, 6, {0.18, 0.2}, spawnAt, b.bulletTemplate, b.thefire);
}

Sequence IEef_Boss3_1Skill02(Enemy_boss& b) {
  return salvoAfter({2.1, 2.3}, 6, {0.18, 0.2}, spawnAligned, b.ef_BossSkill02, b.thefire);
}

// --- The big fish (dayu)

Sequence IEef_Boss3_2Attack01(Enemy_boss& b) { return salvoAfter(0.18, 2, 0.34, spawnAt, b.bulletTemplate, b.thefire); }

// Fires ef_BossSkill01, although this is the second skill. The fish's Skill01 handler only plays a
// sound and spawns nothing.
Sequence IEef_Boss3_2Skill02(Enemy_boss& b) {
  return salvoAfter(0.5, 15, 0.1, spawnAligned, b.ef_BossSkill01, b.thefire2);
}

// --- The duck king (yazidawang)

Sequence IEef_Boss3_3Fly(Enemy_boss& b) {
  co_await Wait{randomFloat(0.1f, 0.25f)};
  co_await salvo(10, 0.15, spawnAt, b.ef_BossSkill01, b.thefire, b.thefire2);
  // Keeps the beat of 0.15 going between the two salvos. The second one uses thefire2 alone.
  co_await Wait{0.15};
  co_await salvo(5, 0.15, spawnAt, b.ef_BossSkill01, b.thefire2);
}

Sequence IEef_Boss3_3Attack03(Enemy_boss& b) { return spawnAfter(0.2, b.ef_BossAttack01_2, b.thefire, spawnAligned); }

Sequence IEef_Boss3_3Attack04(Enemy_boss& b) {
  co_await spawnAfter(0.15, b.ef_BossSkill02, b.thefire);
  // All five leave in one frame, right after the effect from ef_BossSkill02.
  for (int i = 0; i < 5; ++i) spawnAligned(b.ef_BossAttack02_2, b.thefire);
}

// The burst comes in three parts: a salvo of 27 over both muzzles, one extra shot from thefire2,
// and a salvo of 15. The wait of 0.08 after the extra shot equals the salvos' gap, so change the
// three numbers together.
Sequence IEef_Boss3_3Skill01(Enemy_boss& b) {
  spawnAt(b.ef_BossSkill02, b.thefire);
  co_await Wait{randomFloat(0.25f, 0.45f)};
  co_await salvo(27, 0.08, spawnAligned, b.bulletTemplate, b.thefire, b.thefire2);
  spawnAligned(b.bulletTemplate, b.thefire2);
  co_await Wait{0.08};
  co_await salvo(15, 0.08, spawnAligned, b.bulletTemplate, b.thefire, b.thefire2);
}

Sequence IEef_Boss3_3Skill02(Enemy_boss& b) {
  // Set going and not awaited, so that the rebound starts at once. The shot at 1.5 then falls
  // inside the rebound's 2.2; awaiting it first would put the rebound after it.
  b.fireAfter(1.5f, b.ef_BossSkill02, b.thefire);
  co_await reboundFor(b, 2.2f);
}

// Looked up once at the start, so that UIEffect needs no search on each frame. If no such object
// is found, the reference stays empty and the guard never goes up.
void findRain(Enemy_boss& b) { b.UIEffect_BGEF = findObject("effect_xiayu"); }

// While it rains he keeps his guard up, and takes half the damage.
void UIEffect(Enemy_boss& b) {
  // Worked out afresh on each frame, so the guard drops in the first frame after the rain stops.
  b.DefUp = b.UIEffect_BGEF && b.UIEffect_BGEF->get<EF_xiayu>().isplay;
  // The effect is made the first time the guard goes up and afterwards only switched on and off,
  // so a second shower shows the same object again and no copies pile up.
  if (b.DefUp && !b.UiEffect_go) b.UiEffect_go = instantiate(b.UiEffect, b.object());
  if (b.UiEffect_go) b.UiEffect_go->setActive(b.DefUp);
}

}  // namespace

// Each call in these chains sets something going and returns the boss, so the times count from the
// start of the attack and not from the call before. Here the shot and its sound both come at 0.5.
const BodyScript kCrocodileBody{
    .Attack01 =
        [](Enemy_boss& b) {
          b.fireAfter(0.5f, b.bulletTemplate, b.thefire).soundAfter(0.5f, "se_boss_fengganeyuwang04");
        },
    .Attack02 =
        [](Enemy_boss& b) {
          // The sound comes 0.05 after the spawn in IEef_Boss3_1Attack02, which waits 1.1.
          b.pose("Attack02").run(IEef_Boss3_1Attack02).soundAfter(1.15f, "se_boss_fengganeyuwang_luodi");
        },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_fengganeyuwang03").run(IEef_Boss3_1Skill01); },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(2, "se_boss_fengganeyuwang02").run(IEef_Boss3_1Skill02); }};
// Its bite and its dash are all in their clips.
const BodyScript kFishBody{
    .Attack01 =
        [](Enemy_boss& b) {
          b.soundsAfter({0.2f, 0.6f}, "se_fire08").run(IEef_Boss3_2Attack01);
        },
    .Attack02 =
        [](Enemy_boss& b) {
          b.soundsAfter({0.45f, 0.7f}, "se_fire05").pose("Attack02");
        },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_dayu_skill01"); },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_boss_dayu03").run(IEef_Boss3_2Skill02); }};
// The third and fourth attacks have no poses of their own: they use "Attack01" and "Attack02" with
// other timelines. UIEffect depends on what findRain stored, so atStart and eachFrame belong
// together.
const BodyScript kDuckBody{
    .Fly = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_boss_yazidawang10").run(IEef_Boss3_3Fly); },
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.3f, "se_fire08").fireAfter(0.33f, b.ef_BossAttack01, b.thefire); },
    .Attack02 =
        [](Enemy_boss& b) {
          b.soundAfter(0.1f, "se_boss_yazidawang08").pose("Attack02").fireAfter(0.33f, b.ef_BossAttack02, b.thefire);
        },
    .Attack03 = [](Enemy_boss& b) { b.pose("Attack01").run(IEef_Boss3_3Attack03); },
    .Attack04 = [](Enemy_boss& b) { b.pose("Attack02").run(IEef_Boss3_3Attack04); },
    .Skill01 =
        [](Enemy_boss& b) {
          b.soundAfter(0.1f, "se_boss_yazidawang09").soundAfter(0.3f, "se_boss_yazidawang10").run(IEef_Boss3_3Skill01);
        },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(1.5f, "se_boss_yazidawang07").run(IEef_Boss3_3Skill02); },
    .atStart = findRain,
    .eachFrame = UIEffect,
    .startsGrounded = true};

void listChapter3Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss3_1Attack02, IEef_Boss3_1Skill01, IEef_Boss3_1Skill02, IEef_Boss3_2Attack01,
            IEef_Boss3_2Skill02, IEef_Boss3_3Fly, IEef_Boss3_3Attack03, IEef_Boss3_3Attack04, IEef_Boss3_3Skill01,
            IEef_Boss3_3Skill02);
}

}  // namespace lark
