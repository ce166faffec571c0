// How the bosses of the Windy Peaks attack.

#include "bosses/body/timeline.h"

namespace lark {
namespace {

// --- The hedgehog king (ciweidawang)

Sequence IEef_Boss4_1Attack01(Enemy_boss& b) {
  co_await Wait{0.8};
  for (const ObjectRef& anchor : b.rot) spawnAligned(b.bulletTemplate, anchor);
}

Sequence IEef_Boss4_1Attack02(Enemy_boss& b) {
  co_await Wait{0.25};
  for (int pair = 0; pair < 4; ++pair) {
    co_await salvo(2, 0.05, spawnAt, b.ef_BossAttack02, b.rot[1], b.thefire);
    co_await Wait{0.45};
  }
}

// He shelters behind five of his subjects, and eats.
Sequence IEef_Boss4_1Skill01(Enemy_boss& b) {
  for (std::size_t i = 0; i < b.rot.size(); ++i) {
    b.rot[i]->destroyChildren();
    Object& guard = spawnUnder(b.ef_BossSkill01, b.rot[i]);
    guard.setPosition(b.rot[i]->position());
    guard.setRotation(b.rot[i]->rotation());
    b.guards[i] = guard;
  }
  co_await Wait{0.8};
  for (int bite = 0; bite < 7; ++bite) {
    b.heal(3);
    spawnAt(b.ef_BossSkill01_2, b.XuruoEffectDian);
    co_await Wait{0.5};
  }
}

Sequence IEef_Boss4_1Skill02(Enemy_boss& b) { return reboundFor(b, 4.5f); }

void hedgehogAttack01(Enemy_boss& b) {
  b.soundAfter(1, "se_fire08");
  b.run(IEef_Boss4_1Attack01);
}

void hedgehogAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  b.run(IEef_Boss4_1Attack02);
}

void hedgehogSkill01(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_jq_ef02");
  b.soundAfter(1, "se_boss_ciweidawang_chi");
  b.run(IEef_Boss4_1Skill01);
}

void hedgehogSkill02(Enemy_boss& b) {
  b.soundAfter(0.2f, "se_boss_ciweidawang02");
  b.run(IEef_Boss4_1Skill02);
}

// --- Niuniu the bull

Sequence IEef_Boss4_2Attack02(Enemy_boss& b) {
  co_await Wait{0.45};
  co_await salvo(4, 0.15, spawnAt, b.bulletTemplate, b.thefire);
  co_await Wait{0.2};
  co_await salvo(2, 0.15, spawnAt, b.bulletTemplate, b.thefire);
}

Sequence IEef_Boss4_2Skill01(Enemy_boss& b) {
  co_await Wait{2.5};
  for (int i = 0; i < 6; ++i) spawnAt(b.ef_BossSkill01, b.thefire2);
  CameraShake::ShakeAni(4);
}

Sequence IEef_Boss4_2Skill02(Enemy_boss& b) {
  co_await Wait{1.2};
  CameraShake::ShakeAni(4);
  spawnAt(b.ef_BossSkill02, b.thefire3);
}

// His charge: the brain moves him.
void bullAttack01(Enemy_boss& b) { b.soundAfter(0.2f, "se_boss_niuniu02"); }

void bullAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  b.run(IEef_Boss4_2Attack02);
}

// The toss of his horns is all in its clip.
void bullAttack03(Enemy_boss& b) {
  b.soundAfter(0.5f, "se_boss_niuniu_atk03");
  b.pose("Attack03");
}

void bullSkill01(Enemy_boss& b) {
  b.run(IEef_Boss4_2Skill01);
  b.soundAfter(0.1f, "se_boss_niuniu04");
  b.soundAfter(2.5f, "se_hit01");
}

void bullSkill02(Enemy_boss& b) {
  b.run(IEef_Boss4_2Skill02);
  b.soundAfter(0.1f, "se_boss_niuniu03");
  b.soundAfter(1, "se_hit01");
}

// --- The goat king (shanyangwang)

Sequence IEef_Boss4_3Attack01(Enemy_boss& b) {
  std::array<ObjectRef, 6> shots;
  for (ObjectRef& shot : shots) shot = randomInt(0, 10) < 3 ? b.bulletTemplate_SP : b.bulletTemplate;
  co_await Wait{0.3};
  for (const ObjectRef& shot : shots) spawnAt(shot, b.thefire);
}

// The butt is all in its clip.
Sequence IEef_Boss4_3Attack02(Enemy_boss& b) {
  co_await Wait{0};
  b.startSequence(StartShake(2, 4));
}

Sequence IEef_Boss4_3Attack03(Enemy_boss& b) {
  co_await Wait{0.25};
  co_await salvo(3, 0.2, spawnAt, b.ef_BossAttack01_2, b.thefire);
}

Sequence IEef_Boss4_3Skill01(Enemy_boss& b) {
  co_await Wait{0.5};
  spawnUnder(b.ef_BossSkill01, b.thefire2);
}

Sequence IEef_Boss4_3Skill02(Enemy_boss& b) {
  b.startSequence(StartShake(2, 4));
  spawnAt(b.effect_jump, b.thefire);
  co_await Wait{2};
  for (const ObjectRef& anchor : b.rot) spawnAt(b.ef_BossSkill01_2, anchor);
}

void goatAttack01(Enemy_boss& b) {
  b.soundAfter(0.5f, "se_boss_shanyangwang03");
  b.run(IEef_Boss4_3Attack01);
}

void goatAttack02(Enemy_boss& b) {
  b.soundAfter(1.5f, "se_boss_shanyangwang_atk02");
  b.pose("Attack02");
  b.run(IEef_Boss4_3Attack02);
}

void goatAttack03(Enemy_boss& b) {
  b.soundAfter(0.01f, "se_boss_shanyangwang04");
  for (const float delay : {0.25f, 0.45f, 0.65f}) b.soundAfter(delay, "se_fire022");
  b.pose("Attack03");
  b.run(IEef_Boss4_3Attack03);
}

void goatSkill01(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_boss_shanyangwang01");
  b.soundAfter(0.5f, "se_boss_shanyangwang03");
  b.run(IEef_Boss4_3Skill01);
}

void goatSkill02(Enemy_boss& b) {
  b.soundAfter(1.8f, "se_boss_shanyangwang_ski02");
  b.run(IEef_Boss4_3Skill02);
}

}  // namespace

const BodyScript kHedgehogBody{
    .Attack01 = hedgehogAttack01, .Attack02 = hedgehogAttack02, .Skill01 = hedgehogSkill01, .Skill02 = hedgehogSkill02};
const BodyScript kBullBody{.Attack01 = bullAttack01,
                           .Attack02 = bullAttack02,
                           .Attack03 = bullAttack03,
                           .Skill01 = bullSkill01,
                           .Skill02 = bullSkill02};
const BodyScript kGoatBody{.Attack01 = goatAttack01,
                           .Attack02 = goatAttack02,
                           .Attack03 = goatAttack03,
                           .Skill01 = goatSkill01,
                           .Skill02 = goatSkill02};

void listChapter4Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss4_1Attack01, IEef_Boss4_1Attack02, IEef_Boss4_1Skill01, IEef_Boss4_1Skill02,
            IEef_Boss4_2Attack02, IEef_Boss4_2Skill01, IEef_Boss4_2Skill02, IEef_Boss4_3Attack01, IEef_Boss4_3Attack02,
            IEef_Boss4_3Attack03, IEef_Boss4_3Skill01, IEef_Boss4_3Skill02);
}

}  // namespace lark
