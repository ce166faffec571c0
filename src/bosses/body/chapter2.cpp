// How the bosses of Harvest Farm attack.

#include <algorithm>

#include "bosses/body/timeline.h"
#include "platform/render/sprite.h"

namespace lark {
namespace {

// --- The great big pig's head (haodazhutou)

Sequence IEef_Boss2_1Skill01(Enemy_boss& b) { return reboundFor(b, 3.8f); }

// The two attacks take each other's fields: this one fires ef_BossAttack02, and pigAttack02 fires
// ef_BossAttack01. Keep that in mind when you change a template.
void pigAttack01(Enemy_boss& b) { b.fireAfter(0.33f, b.ef_BossAttack02, b.thefire); }

// One shot from each of the three muzzles, at 0.33, 0.5 and 0.7, all counted from the start of the
// attack.
void pigAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  b.fireAfter(0.33f, b.ef_BossAttack01, b.thefire);
  b.fireAfter(0.5f, b.ef_BossAttack01, b.thefire2);
  b.fireAfter(0.7f, b.ef_BossAttack01, b.thefire3);
}

void pigSkill01(Enemy_boss& b) {
  b.run(IEef_Boss2_1Skill01);
  b.soundAfter(0.01f, "se_boss_haodazhutou_ski01");
}

// --- The stove dog (nuanlugou)

Sequence IEef_Boss2_2Attack01(Enemy_boss& b) {
  co_await Wait{0.15};
  // A draw from 0 to 4 takes ef_BossAttack01_2, and 5 or more takes ef_BossAttack01. The draw is
  // made after the wait, as the shot leaves.
  spawnUnder(randomInt(0, 10) < 5 ? b.ef_BossAttack01_2 : b.ef_BossAttack01, b.thefire);
}

Sequence IEef_Boss2_2Skill01(Enemy_boss& b) {
  co_await Wait{0.5};
  spawnUnder(b.ef_BossSkill01, b.thefire);
}

Sequence IEef_Boss2_2Skill02(Enemy_boss& b) {
  co_await Wait{0.5};
  spawnUnder(b.ef_BossSkill02, b.thefire);
}

// The sound at 0.1 leads the shot, which leaves at 0.15.
void stoveAttack01(Enemy_boss& b) {
  b.soundAfter(0.1f, "se_boss_nuanlugou03");
  b.run(IEef_Boss2_2Attack01);
}

// The jet of flame is all in its clip.
void stoveAttack02(Enemy_boss& b) {
  b.soundAfter(0.12f, "se_boss_nuanlugou05");
  b.pose("Attack02");
}

void stoveSkill01(Enemy_boss& b) {
  b.soundAfter(0.01f, "se_boss_nuanlugou01");
  b.run(IEef_Boss2_2Skill01);
}

void stoveSkill02(Enemy_boss& b) { b.run(IEef_Boss2_2Skill02); }

// --- Boli the watchdog

Sequence IEef_Boss2_3Attack02(Enemy_boss& b) {
  co_await Wait{0.1};
  spawnAt(b.ef_BossAttack02_2, b.thefire);
}

// Twenty volleys from two guns, volley n at 0.6 + 0.2 × (n - 1). The first gun fires in each of
// them, and the second sits out the seven listed, so it fires 13 times.
Sequence IEef_Boss2_3Skill01(Enemy_boss& b) {
  static constexpr int kOneGunOnly[] = {2, 4, 7, 10, 13, 16, 19};
  co_await Wait{0.6};
  for (int volley = 1; volley <= 20; ++volley) {
    spawnAt(b.ef_BossSkill01, b.thefire);
    if (std::ranges::count(kOneGunOnly, volley) == 0) spawnAt(b.ef_BossSkill01_2, b.thefire2);
    // This one is an object already in place, switched and not spawned, and it must carry a
    // Sprite. It shows for volleys 1 to 17 and is dark for the last three, from 4.0 on.
    b.ef_BossSkill01_3->get<Sprite>().setEnabled(volley < 18);
    co_await Wait{0.2};
  }
}

Sequence IEef_Boss2_3Skill02(Enemy_boss& b) {
  co_await Wait{1};
  // Six copies in the same frame from the same muzzle. Nothing here tells them apart, so any
  // spread must come from the template.
  for (int i = 0; i < 6; ++i) spawnAt(b.ef_BossSkill02, b.thefire);
}

void watchdogAttack01(Enemy_boss& b) { b.fireAfter(0.4f, b.ef_BossAttack01, b.thefire); }

void watchdogAttack02(Enemy_boss& b) {
  b.pose("Attack02");
  b.fireAfter(0.7f, b.ef_BossAttack02, b.thefire);
  // Optional, and on its own timeline: this effect comes at 0.1, well ahead of the main shot at
  // 0.7.
  if (b.ef_BossAttack02_2) b.run(IEef_Boss2_3Attack02);
}

void watchdogSkill01(Enemy_boss& b) { b.run(IEef_Boss2_3Skill01); }

void watchdogSkill02(Enemy_boss& b) {
  if (b.ef_BossSkill02) b.run(IEef_Boss2_3Skill02);
}

}  // namespace

const BodyScript kPigBody{.Attack01 = pigAttack01, .Attack02 = pigAttack02, .Skill01 = pigSkill01};
const BodyScript kStoveDogBody{
    .Attack01 = stoveAttack01, .Attack02 = stoveAttack02, .Skill01 = stoveSkill01, .Skill02 = stoveSkill02};
const BodyScript kWatchdogBody{
    .Attack01 = watchdogAttack01, .Attack02 = watchdogAttack02, .Skill01 = watchdogSkill01, .Skill02 = watchdogSkill02};

// Names what the handlers above pass to run(). Attacks built only from fireAfter, such as
// pigAttack01, have no timeline to name.
void listChapter2Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss2_1Skill01, IEef_Boss2_2Attack01, IEef_Boss2_2Skill01, IEef_Boss2_2Skill02,
            IEef_Boss2_3Attack02, IEef_Boss2_3Skill01, IEef_Boss2_3Skill02);
}

}  // namespace lark
