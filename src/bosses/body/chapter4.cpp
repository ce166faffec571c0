// How the bosses of the Windy Peaks attack.

#include "bosses/body/timeline.h"

namespace lark {
namespace {

// --- The hedgehog king (ciweidawang)

Sequence IEef_Boss4_1Attack01(Enemy_boss& b) {
  co_await Wait{0.8};
  // One shot from each anchor, all in the same frame, so the length of rot sets the size of the
  // volley.
  for (const ObjectRef& anchor : b.rot) spawnAligned(b.bulletTemplate, anchor);
}

Sequence IEef_Boss4_1Attack02(Enemy_boss& b) {
  co_await Wait{0.25};
  for (int pair = 0; pair < 4; ++pair) {
    // Two rounds 0.05 apart make up a pair. It takes the second anchor, so the hedgehog needs at
    // least two in rot.
    co_await salvo(2, 0.05, spawnAt, b.ef_BossAttack02, b.rot[1], b.thefire);
    co_await Wait{0.45};
  }
}

// He shelters behind five of his subjects, and eats.
Sequence IEef_Boss4_1Skill01(Enemy_boss& b) {
  for (std::size_t i = 0; i < b.rot.size(); ++i) {
    // Clears away guards left from an earlier use of the skill, which would otherwise pile up
    // under the anchor.
    b.rot[i]->destroyChildren();
    Object& guard = spawnUnder(b.ef_BossSkill01, b.rot[i]);
    // The guard is a child of the anchor, but is also set to its exact place and angle, whatever
    // offset the template brings.
    guard.setPosition(b.rot[i]->position());
    guard.setRotation(b.rot[i]->rotation());
    // Slot i belongs to anchor i, so guards needs room for as many entries as rot has.
    b.guards[i] = guard;
  }
  co_await Wait{0.8};
  // Seven bites of 3 ask for 21 in all, from 0.8 to 0.8 + 6 × 0.5 = 3.8. He heals bite by bite, so
  // a timeline that ends early gives only the bites taken so far.
  for (int bite = 0; bite < 7; ++bite) {
    b.heal(3);
    spawnAt(b.ef_BossSkill01_2, b.XuruoEffectDian);
    co_await Wait{0.5};
  }
}

Sequence IEef_Boss4_1Skill02(Enemy_boss& b) { return reboundFor(b, 4.5f); }

// --- Niuniu the bull

Sequence IEef_Boss4_2Attack02(Enemy_boss& b) {
  // Four shots from 0.45 on, a pause, then two more at the same pace.
  co_await Wait{0.45};
  co_await salvo(4, 0.15, spawnAt, b.bulletTemplate, b.thefire);
  co_await Wait{0.2};
  co_await salvo(2, 0.15, spawnAt, b.bulletTemplate, b.thefire);
}

Sequence IEef_Boss4_2Skill01(Enemy_boss& b) {
  co_await Wait{2.5};
  // All six leave in the same frame as the shake, and the handler's "se_hit01" is timed to the
  // same 2.5. Change both if you move the blow.
  for (int i = 0; i < 6; ++i) spawnAt(b.ef_BossSkill01, b.thefire2);
  CameraShake::ShakeAni(4);
}

Sequence IEef_Boss4_2Skill02(Enemy_boss& b) {
  co_await Wait{1.2};
  CameraShake::ShakeAni(4);
  spawnAt(b.ef_BossSkill02, b.thefire3);
}

// --- The goat king (shanyangwang)

Sequence IEef_Boss4_3Attack01(Enemy_boss& b) {
  std::array<ObjectRef, 6> shots;
  // Each shot is drawn on its own, before the wait: 0, 1 or 2 gives the SP template and the rest
  // the common one, so a volley can hold from none to six of them. After the wait all six leave in
  // one frame.
  for (ObjectRef& shot : shots) shot = randomInt(0, 10) < 3 ? b.bulletTemplate_SP : b.bulletTemplate;
  co_await Wait{0.3};
  for (const ObjectRef& shot : shots) spawnAt(shot, b.thefire);
}

// The butt is all in its clip.
Sequence IEef_Boss4_3Attack02(Enemy_boss& b) {
  co_await Wait{0};
  // Started as a sequence of its own and not awaited, so this timeline ends at once while the
  // shake runs on.
  b.startSequence(StartShake(2, 4));
}

Sequence IEef_Boss4_3Attack03(Enemy_boss& b) {
  return salvoAfter(0.25, 3, 0.2, spawnAt, b.ef_BossAttack01_2, b.thefire);
}

Sequence IEef_Boss4_3Skill01(Enemy_boss& b) { return spawnAfter(0.5, b.ef_BossSkill01, b.thefire2, spawnUnder); }

Sequence IEef_Boss4_3Skill02(Enemy_boss& b) {
  // The shake runs beside this timeline. The jump effect comes at once, and the strikes, one for
  // each anchor, follow at 2, just after the sound at 1.8.
  b.startSequence(StartShake(2, 4));
  spawnAt(b.effect_jump, b.thefire);
  co_await Wait{2};
  for (const ObjectRef& anchor : b.rot) spawnAt(b.ef_BossSkill01_2, anchor);
}

}  // namespace

// Three of these timelines share rot: the first attack shoots from all its anchors, the second
// from one of them, and the first skill clears their children and puts the guards there. Moving an
// anchor changes all three, and whatever else hangs under one is lost when the skill starts.
const BodyScript kHedgehogBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_fire08").run(IEef_Boss4_1Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").run(IEef_Boss4_1Attack02); },
    .Skill01 =
        [](Enemy_boss& b) {
          b.soundAfter(0.1f, "se_jq_ef02").soundAfter(1, "se_boss_ciweidawang_chi").run(IEef_Boss4_1Skill01);
        },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(0.2f, "se_boss_ciweidawang02").run(IEef_Boss4_1Skill02); }};
const BodyScript kBullBody{
    // His charge: the brain moves him.
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.2f, "se_boss_niuniu02"); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").run(IEef_Boss4_2Attack02); },
    // The toss of his horns is all in its clip.
    .Attack03 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_niuniu_atk03").pose("Attack03"); },
    .Skill01 =
        [](Enemy_boss& b) {
          b.run(IEef_Boss4_2Skill01).soundAfter(0.1f, "se_boss_niuniu04").soundAfter(2.5f, "se_hit01");
        },
    .Skill02 =
        [](Enemy_boss& b) {
          // The sound at 1 leads the blow, which IEef_Boss4_2Skill02 lands at 1.2.
          b.run(IEef_Boss4_2Skill02).soundAfter(0.1f, "se_boss_niuniu03").soundAfter(1, "se_hit01");
        }};
const BodyScript kGoatBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_shanyangwang03").run(IEef_Boss4_3Attack01); },
    .Attack02 =
        [](Enemy_boss& b) {
          b.soundAfter(1.5f, "se_boss_shanyangwang_atk02").pose("Attack02").run(IEef_Boss4_3Attack02);
        },
    .Attack03 =
        [](Enemy_boss& b) {
          // The three shot sounds match the salvo in IEef_Boss4_3Attack03, with its delay of 0.25
          // and gap of 0.2: 0.25, 0.45, 0.65. Change them together.
          b.soundAfter(0.01f, "se_boss_shanyangwang04")
              .soundsAfter({0.25f, 0.45f, 0.65f}, "se_fire022")
              .pose("Attack03")
              .run(IEef_Boss4_3Attack03);
        },
    .Skill01 =
        [](Enemy_boss& b) {
          b.soundAfter(0.1f, "se_boss_shanyangwang01")
              .soundAfter(0.5f, "se_boss_shanyangwang03")
              .run(IEef_Boss4_3Skill01);
        },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(1.8f, "se_boss_shanyangwang_ski02").run(IEef_Boss4_3Skill02); }};

void listChapter4Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss4_1Attack01, IEef_Boss4_1Attack02, IEef_Boss4_1Skill01, IEef_Boss4_1Skill02,
            IEef_Boss4_2Attack02, IEef_Boss4_2Skill01, IEef_Boss4_2Skill02, IEef_Boss4_3Attack01, IEef_Boss4_3Attack02,
            IEef_Boss4_3Attack03, IEef_Boss4_3Skill01, IEef_Boss4_3Skill02);
}

}  // namespace lark
