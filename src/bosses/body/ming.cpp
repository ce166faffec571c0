// How Ming attacks, and how he comes out of the tiger demon's head, whose own attacks are in chapter5.cpp.

#include "bosses/body/ming.h"

#include "bosses/body/timeline.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"

namespace lark {
namespace {

constexpr Vec3 kCentreStage{0, 0, -7};
constexpr float kLanternSeconds = 15;

// --- The tiger demon's head

// A head that is beaten before it has let him out does so now, or the stage could never be won.
void headLetsGo(Enemy_boss& head) {
  // Does nothing if he is already out. If he has died in this battle and the head holds no
  // MingObj, it stays empty and the next line returns.
  Laohuyaotou_MingInit(head);
  if (!head.MingObj) return;
  Object& ming = *head.MingObj;
  // Read before the change of parent and written back after it, so that he stays where he sat.
  const Vec3 seat = ming.position();
  ming.get<Boss>().AtkMode = MingMode::Alone;
  // He was created under the head's thefire3, and Die destroys the head at its end. Without a new
  // parent he would go with it.
  ming.setParent(game().bossUnit->object());
  ming.setPosition(seat);
}

BodyScript withMingInside(BodyScript head) {
  // `head` is a copy, so kTigerHeadBody, which the boss of 5-1 uses, keeps its own atDeath.
  head.atDeath = headLetsGo;
  return head;
}

// --- Ming. His `rot` are templates.

Sequence IEef_Boss8_3_5Attack01(Enemy_boss& b) { return spawnAfter(0.3, b.ef_BossAttack01, b.thefire2); }

Sequence IEef_Boss8_3_5Attack02(Enemy_boss& b) {
  const ObjectRef shot = randomInt(0, 2) == 0 ? b.ef_BossAttack02 : b.ef_BossSkill01_3;
  co_await spawnAfter(1, shot, b.thefire);
}

Sequence IEef_Boss8_3_5Attack03(Enemy_boss& b) {
  // Drawn once, before the salvo, so all seven shots are of one sort. They leave from 0.5 to 0.5 +
  // 6 * 0.2 = 1.7 seconds.
  const ObjectRef shot = randomInt(0, 10) < 5 ? b.ef_BossAttack01_2 : b.ef_BossSkill01_3;
  co_await salvoAfter(0.5, 7, 0.2, spawnAt, shot, b.thefire);
}

Sequence IEef_Boss8_3_5Attack04(Enemy_boss& b) {
  // Appears at once, half a second ahead of the attack at the same anchor. The timelines here use
  // `rot` up to index 4, so it needs at least five entries.
  spawnAligned(b.rot[4], b.thefire2);
  co_await spawnAfter(0.5, b.ef_BossAttack02_2, b.thefire2, spawnAligned);
}

Sequence IEef_Boss8_3_5Skill01(Enemy_boss& b) { return spawnAfter(1, b.ef_BossSkill01, b.thefire); }
Sequence IEef_Boss8_3_5Skill02(Enemy_boss& b) { return spawnAfter(1, b.ef_BossSkill02, b.thefire); }

// What he sheds as the brain dashes him about.
Sequence IEef_Boss8_3_5Skill03(Enemy_boss& b) {
  // Eight pieces, rot[0] and rot[1] by turns, the first at 0.5 seconds and the last at 0.5 + 7 *
  // 0.2 = 1.9.
  for (int i = 0; i < 8; ++i) {
    co_await Wait{i == 0 ? 0.5 : 0.2};
    spawnAligned(b.rot[i % 2], b.thefire2);
  }
}

Sequence IEef_Boss8_3_5Skill04(Enemy_boss& b) { return spawnAfter(0.3, b.rot[2], b.object(), spawnUnder); }

Sequence IEef_Boss8_3_5SuperSkill01(Enemy_boss& b) {
  spawnAligned(b.rot[4], b.thefire2);
  co_await Wait{0.3};
  spawnAt(b.mingSupSkiNum == 0 ? b.Rebound_Bullet_tavo01 : b.Rebound_Bullet_tavo02, kCentreStage);
  // Flips between 0 and 1, so the two bullets alternate from one use to the next. It comes after
  // the wait, next to the spawn it counts.
  b.mingSupSkiNum = 1 - b.mingSupSkiNum;
}

void Boss_ming_parts(Enemy_boss& b) {
  // Time adds up over the frames until 15 seconds have passed. ming_parts holds the state the
  // lanterns get next: if it is true they light up now and it turns false, so 15 seconds later
  // they go out. All three lanterns must be set, as they are used without a test.
  if ((b.ming_parts_time += frameTime()) < kLanternSeconds) return;
  b.ming_parts_time = 0;
  for (const ObjectRef& lantern : {b.Rebound_Bullet_tavo04, b.Rebound_Bullet_tavo_sk01, b.Rebound_Bullet_tavo_sk02}) {
    lantern->setActive(b.ming_parts);
  }
  b.ming_parts = !b.ming_parts;
}

// Turned to the right, he would otherwise hang upside down.
void keepHeadUp(Object& body) {
  // Turned by 180 degrees about z, the up vector (0, 1, 0) becomes (0, -1, 0), so y is scaled by
  // -1. The test looks at the rotation alone, so the flip does not disturb the next frame's
  // answer. Any other scale on the body is overwritten.
  const bool overturned = (body.rotation() * Vec3{0, 1, 0}).y < 0;
  body.setLocalScale({1, overturned ? -1 : 1, 1});
}

void mingEachFrame(Enemy_boss& b) {
  Boss_ming_parts(b);
  keepHeadUp(b.object());
}

}  // namespace

void Laohuyaotou_MingInit(Enemy_boss& head) {
  // MingObj stops a second call while this head has him, and the flag stops one after his death.
  // This matters because headLetsGo calls here again when the head dies.
  if (head.MingObj || game().bossUnit->bossDeaths[BossFlag::boss8_3_5death]) return;
  head.MingObj = instantiate(loadTemplate("Monster/boss_ming"), head.thefire3);
  Sound::PlayMusicByName("bgm_FinBoss2");
}

const BodyScript kPalaceTigerHeadBody = withMingInside(kTigerHeadBody);
// A sound's delay is separate from the delay inside its timeline. In Attack02 both are 1 second,
// so a change to one needs the same change to the other to keep them together.
const BodyScript kMingBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_fire03").run(IEef_Boss8_3_5Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(1, "se_fire002").run(IEef_Boss8_3_5Attack02); },
    .Attack03 = [](Enemy_boss& b) { b.pose("Attack03").soundAfter(0.8f, "se_ming_01").run(IEef_Boss8_3_5Attack03); },
    .Attack04 = [](Enemy_boss& b) { b.pose("Attack04").soundAfter(0.01f, "se_ming_04").run(IEef_Boss8_3_5Attack04); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_5Skill01).soundAfter(0.5f, "se_ming_03"); },
    .Skill02 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_5Skill02).soundAfter(1, "se_fire04"); },
    .Skill03 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_5Skill03).soundAfter(0.2f, "se_ming_04").pose("Skill03"); },
    .Skill04 = [](Enemy_boss& b) { b.run(IEef_Boss8_3_5Skill04).soundAfter(0.2f, "se_ming_04").pose("Skill04"); },
    .SuperSkill01 =
        [](Enemy_boss& b) { b.run(IEef_Boss8_3_5SuperSkill01).soundAfter(1, "se_ming_xiao").pose("SuperSkill01"); },
    .eachFrame = mingEachFrame};

// Names the same nine timelines that kMingBody runs.
void listMingTimelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss8_3_5Attack01, IEef_Boss8_3_5Attack02, IEef_Boss8_3_5Attack03, IEef_Boss8_3_5Attack04,
            IEef_Boss8_3_5Skill01, IEef_Boss8_3_5Skill02, IEef_Boss8_3_5Skill03, IEef_Boss8_3_5Skill04,
            IEef_Boss8_3_5SuperSkill01);
}

}  // namespace lark
