// How the bosses of Larkspur Meadow attack.

#include "bosses/body/timeline.h"

namespace lark {
namespace {

// --- The owl (maotouying)

Sequence IEef_Boss1_1Attack01_2(Enemy_boss& b) {
  co_await Wait{0.25};
  co_await salvo(6, 0.25, spawnUnder, b.ef_BossAttack01_2, b.object());
}

// The shake follows the spawn with no wait between, so the two are felt together. Move the wait
// and both move.
Sequence IEef_Boss1_1Attack02_2(Enemy_boss& b) {
  co_await Wait{1.2};
  spawnAt(b.ef_BossAttack02_2, b.object());
  CameraShake::ShakeAni(3);
}

Sequence IEef_Boss1_1Skill01(Enemy_boss& b) {
  co_await Wait{0.05};
  spawnAt(b.ef_BossSkill01, b.object());
}

void owlOpen(Enemy_boss& b) {
  b.pose("Open");
  Sound::PlayAudioByName("se_boss_maotouying_open");
}

// Either half may be missing: an empty template leaves its half out. The single effect comes at
// once, while the salvo of six starts 0.25 later on its own timeline.
void owlAttack01(Enemy_boss& b) {
  if (b.ef_BossAttack01_2) b.run(IEef_Boss1_1Attack01_2);
  if (b.ef_BossAttack01) spawnUnder(b.ef_BossAttack01, b.object());
}

void owlAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  if (b.ef_BossAttack02) spawnUnder(b.ef_BossAttack02, b.object());
  if (b.ef_BossAttack02_2) b.run(IEef_Boss1_1Attack02_2);
}

void owlSkill01(Enemy_boss& b) {
  if (b.ef_BossSkill01) b.run(IEef_Boss1_1Skill01);
}

// --- The big odd cat (daguaimao)

Sequence IEef_Boss1_2Attack01(Enemy_boss& b) {
  // The delay is the boss's own fireTimer, where the other timelines here have fixed numbers, so
  // the shot can drift from the sound at 0.1 if that field changes.
  co_await Wait{b.fireTimer};
  spawnAligned(b.bulletTemplate, b.My);
}

Sequence IEef_Boss1_2Skill01(Enemy_boss& b) {
  co_await Wait{0.25};
  // Uses the first entry of rot as its second muzzle, so the cat needs at least one anchor there.
  co_await salvo(4, 0.25, spawnAt, b.ef_BossSkill01, b.thefire, b.rot[0]);
}

// Shared by the cat and the ghost. Unlike the owl's, it plays no sound.
void poseOpen(Enemy_boss& b) { b.pose("Open"); }

void catAttack01(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_fire08");
  b.run(IEef_Boss1_2Attack01);
}

// The swipe is all in its clip.
void catAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  b.soundAfter(0.1f, "se_boss_daguaimao_atk02");
}

void catSkill01(Enemy_boss& b) {
  if (b.ef_BossSkill01) b.run(IEef_Boss1_2Skill01);
  b.soundAfter(0.1f, "se_boss_daguaimao03");
}

// --- The giant cat ghost (judamaoyouling)

Sequence IEef_Boss1_3Skill01(Enemy_boss& b) {
  spawnUnder(b.ef_BossSkill01, b.object());
  co_await Wait{2};
  spawnAt(b.ef_BossSkill01_2, b.object());
  CameraShake::ShakeAni(4);
}

Sequence IEef_Boss1_3Skill02(Enemy_boss& b) {
  co_await Wait{1.1};
  co_await salvo(9, 0.2, spawnUnder, b.ef_BossSkill02, b.object());
}

// Runs beside IEef_Boss1_3Skill02, started in the same call. One shot goes to each anchor, so the
// length of rot sets the count: three anchors give shots at 1.3, 1.45 and 1.6, and an empty rot
// gives none.
Sequence IEef_Boss1_3Skill02_2(Enemy_boss& b) {
  co_await Wait{1.3};
  for (const ObjectRef& anchor : b.rot) {
    spawnAligned(b.bulletTemplate, anchor);
    co_await Wait{0.15};
  }
}

// The ghost has no Attack02, so the field ef_BossAttack02_2 is free to hold the effect of its
// entrance.
void ghostAppears(Enemy_boss& b) { spawnAt(b.ef_BossAttack02_2, b.object()); }

// The pounce is all in its clip.
void ghostAttack01(Enemy_boss& b) { b.soundAfter(0.01f, "se_boss_1_3_atk01"); }

void ghostSkill01(Enemy_boss& b) {
  b.run(IEef_Boss1_3Skill01);
  b.soundAfter(0.01f, "se_boss_1_3_skil01");
}

void ghostSkill02(Enemy_boss& b) {
  b.run(IEef_Boss1_3Skill02);
  b.run(IEef_Boss1_3Skill02_2);
  b.soundAfter(0.01f, "se_boss_1_3_skil02");
}

}  // namespace

// The handlers must be named in the order in which BodyScript declares them, or this won't
// compile. One that isn't named keeps its default.
const BodyScript kOwlBody{.Open = owlOpen, .Attack01 = owlAttack01, .Attack02 = owlAttack02, .Skill01 = owlSkill01};
const BodyScript kCatBody{.Open = poseOpen, .Attack01 = catAttack01, .Attack02 = catAttack02, .Skill01 = catSkill01};
const BodyScript kGhostBody{.Open = poseOpen,
                            .Attack01 = ghostAttack01,
                            .Skill01 = ghostSkill01,
                            .Skill02 = ghostSkill02,
                            .atStart = ghostAppears};

// Each timeline that a handler above passes to run() is named here; add a new one to both places.
void listChapter1Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss1_1Attack01_2, IEef_Boss1_1Attack02_2, IEef_Boss1_1Skill01, IEef_Boss1_2Attack01,
            IEef_Boss1_2Skill01, IEef_Boss1_3Skill01, IEef_Boss1_3Skill02, IEef_Boss1_3Skill02_2);
}

}  // namespace lark
