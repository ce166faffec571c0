// How the bosses of Reed River attack.

#include "bosses/body/timeline.h"
#include "core/effects.h"

namespace lark {
namespace {

// --- The wind-dried crocodile king (fengganeyuwang)

Sequence IEef_Boss3_1Attack02(Enemy_boss& b) {
  co_await Wait{1.1};
  spawnAt(b.ef_BossAttack02, b.object());
}

Sequence IEef_Boss3_1Skill01(Enemy_boss& b) {
  co_await Wait{randomFloat(0.5f, 0.52f)};
  co_await salvo(6, Gap(0.18, 0.2), spawnAt, b.bulletTemplate, b.thefire);
}

Sequence IEef_Boss3_1Skill02(Enemy_boss& b) {
  co_await Wait{randomFloat(2.1f, 2.3f)};
  co_await salvo(6, Gap(0.18, 0.2), spawnAligned, b.ef_BossSkill02, b.thefire);
}

void crocodileAttack01(Enemy_boss& b) {
  b.fireAfter(0.5f, b.bulletTemplate, b.thefire);
  b.soundAfter(0.5f, "se_boss_fengganeyuwang04");
}

void crocodileAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  b.run(IEef_Boss3_1Attack02);
  b.soundAfter(1.15f, "se_boss_fengganeyuwang_luodi");
}

void crocodileSkill01(Enemy_boss& b) {
  b.soundAfter(0.5f, "se_boss_fengganeyuwang03");
  b.run(IEef_Boss3_1Skill01);
}

void crocodileSkill02(Enemy_boss& b) {
  b.soundAfter(2, "se_boss_fengganeyuwang02");
  b.run(IEef_Boss3_1Skill02);
}

// --- The big fish (dayu). Its bite and its dash are all in their clips.

Sequence IEef_Boss3_2Attack01(Enemy_boss& b) {
  co_await Wait{0.18};
  co_await salvo(2, 0.34, spawnAt, b.bulletTemplate, b.thefire);
}

Sequence IEef_Boss3_2Skill02(Enemy_boss& b) {
  co_await Wait{0.5};
  co_await salvo(15, 0.1, spawnAligned, b.ef_BossSkill01, b.thefire2);
}

void fishAttack01(Enemy_boss& b) {
  b.soundAfter(0.2f, "se_fire08");
  b.soundAfter(0.6f, "se_fire08");
  b.run(IEef_Boss3_2Attack01);
}

void fishAttack02(Enemy_boss& b) {
  b.soundAfter(0.45f, "se_fire05");
  b.soundAfter(0.7f, "se_fire05");
  b.pose("Attack02");
}

void fishSkill01(Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_dayu_skill01"); }

void fishSkill02(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_boss_dayu03");
  b.run(IEef_Boss3_2Skill02);
}

// --- The duck king (yazidawang)

Sequence IEef_Boss3_3Fly(Enemy_boss& b) {
  co_await Wait{randomFloat(0.1f, 0.25f)};
  co_await salvo(10, 0.15, spawnAt, b.ef_BossSkill01, b.thefire, b.thefire2);
  co_await Wait{0.15};
  co_await salvo(5, 0.15, spawnAt, b.ef_BossSkill01, b.thefire2);
}

Sequence IEef_Boss3_3Attack03(Enemy_boss& b) {
  co_await Wait{0.2};
  spawnAligned(b.ef_BossAttack01_2, b.thefire);
}

Sequence IEef_Boss3_3Attack04(Enemy_boss& b) {
  co_await Wait{0.15};
  spawnAt(b.ef_BossSkill02, b.thefire);
  for (int i = 0; i < 5; ++i) spawnAligned(b.ef_BossAttack02_2, b.thefire);
}

Sequence IEef_Boss3_3Skill01(Enemy_boss& b) {
  spawnAt(b.ef_BossSkill02, b.thefire);
  co_await Wait{randomFloat(0.25f, 0.45f)};
  co_await salvo(27, 0.08, spawnAligned, b.bulletTemplate, b.thefire, b.thefire2);
  spawnAligned(b.bulletTemplate, b.thefire2);
  co_await Wait{0.08};
  co_await salvo(15, 0.08, spawnAligned, b.bulletTemplate, b.thefire, b.thefire2);
}

Sequence IEef_Boss3_3Skill02(Enemy_boss& b) {
  b.fireAfter(1.5f, b.ef_BossSkill02, b.thefire);
  co_await reboundFor(b, 2.2f);
}

void duckFly(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_boss_yazidawang10");
  b.run(IEef_Boss3_3Fly);
}

void duckAttack01(Enemy_boss& b) {
  b.soundAfter(0.3f, "se_fire08");
  b.fireAfter(0.33f, b.ef_BossAttack01, b.thefire);
}

void duckAttack02(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_boss_yazidawang08");
  b.pose("Attack02");
  b.fireAfter(0.33f, b.ef_BossAttack02, b.thefire);
}

void duckAttack03(Enemy_boss& b) {
  b.pose("Attack01");
  b.run(IEef_Boss3_3Attack03);
}

void duckAttack04(Enemy_boss& b) {
  b.pose("Attack02");
  b.run(IEef_Boss3_3Attack04);
}

void duckSkill01(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_boss_yazidawang09");
  b.soundAfter(0.3f, "se_boss_yazidawang10");
  b.run(IEef_Boss3_3Skill01);
}

void duckSkill02(Enemy_boss& b) {
  b.soundAfter(1.5f, "se_boss_yazidawang07");
  b.run(IEef_Boss3_3Skill02);
}

void findRain(Enemy_boss& b) { b.UIEffect_BGEF = findObject("effect_xiayu"); }

// While it rains he keeps his guard up, and takes half the damage.
void UIEffect(Enemy_boss& b) {
  b.DefUp = b.UIEffect_BGEF && b.UIEffect_BGEF->get<EF_xiayu>().isplay;
  if (b.DefUp && !b.UiEffect_go) b.UiEffect_go = instantiate(b.UiEffect, b.object());
  if (b.UiEffect_go) b.UiEffect_go->setActive(b.DefUp);
}

}  // namespace

const BodyScript kCrocodileBody{.Attack01 = crocodileAttack01,
                                .Attack02 = crocodileAttack02,
                                .Skill01 = crocodileSkill01,
                                .Skill02 = crocodileSkill02};
const BodyScript kFishBody{
    .Attack01 = fishAttack01, .Attack02 = fishAttack02, .Skill01 = fishSkill01, .Skill02 = fishSkill02};
const BodyScript kDuckBody{.Fly = duckFly,
                           .Attack01 = duckAttack01,
                           .Attack02 = duckAttack02,
                           .Attack03 = duckAttack03,
                           .Attack04 = duckAttack04,
                           .Skill01 = duckSkill01,
                           .Skill02 = duckSkill02,
                           .atStart = findRain,
                           .eachFrame = UIEffect,
                           .startsGrounded = true};

void listChapter3Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss3_1Attack02, IEef_Boss3_1Skill01, IEef_Boss3_1Skill02, IEef_Boss3_2Attack01,
            IEef_Boss3_2Skill02, IEef_Boss3_3Fly, IEef_Boss3_3Attack03, IEef_Boss3_3Attack04, IEef_Boss3_3Skill01,
            IEef_Boss3_3Skill02);
}

}  // namespace lark
