// How the bosses of 8-1 and 8-2 attack. Their `rot` are templates.

#include "bosses/body/timeline.h"
#include "core/game.h"
#include "platform/animation/animator.h"

namespace lark {
namespace {

// --- The toucan (dazuiniao)

Sequence IEef_Boss8_1Attack01(Enemy_boss& b) { return spawnAfter(0.1f, b.ef_BossAttack01, b.thefire); }
// Two shots, at 0.22 and 0.52 seconds.
Sequence IEef_Boss8_1Attack02(Enemy_boss& b) {
  return salvoAfter(0.22f, 2, 0.3, spawnAt, b.ef_BossAttack02, b.thefire);
}

// The waits add up, because the second spawnAfter starts only when the first has ended: the shots
// come at 0.1 and 0.7 seconds.
Sequence IEef_Boss8_1Skill01(Enemy_boss& b) {
  co_await spawnAfter(0.1f, b.ef_BossSkill01, b.thefire);
  co_await spawnAfter(0.6f, b.ef_BossSkill01_2, b.thefire);
}

// The choice between rot[0] and rot[1] is made after the wait, at the moment of spawning.
Sequence IEef_Boss8_1Skill03(Enemy_boss& b) {
  co_await Wait{0.3};
  spawnAt(b.rot[randomInt(0, 10) < 5 ? 0 : 1], b.thefire);
}

// --- The grey wolf (huilang) and the kung fu rabbit (gongfutu). Their blows are in their clips.

Sequence IEef_Boss8_1_2Attack03(Enemy_boss& b) {
  // Five shots from 0.2 to 0.2 + 4 * 0.1 = 0.6 seconds.
  return salvoAfter(0.2f, 5, 0.1, spawnAt, b.ef_BossAttack01, b.thefire);
}

Sequence IEef_Boss8_1_3Skill01(Enemy_boss& b) {
  return salvoAfter(0.15f, 7, 0.15, spawnAligned, b.ef_BossSkill01, b.thefire3);
}

Sequence IEef_Boss8_1_3Skill03(Enemy_boss& b) {
  co_await Wait{0.3};
  // Sorts the draw into three groups: 0 to 2 gives rot[0], 3 to 5 gives rot[1], and 6 or more
  // gives rot[2]. A draw of 9 would give 3, which the min brings back to 2, so the index stays
  // within the three templates.
  spawnAt(b.rot[std::min(randomInt(0, 10) / 3, 2)], b.thefire);
}

// --- The hippo (hema)

Sequence IEef_Boss8_2Attack01(Enemy_boss& b) {
  // The same shot from both anchors, at 0.5 and 0.52 seconds, so close together that they look
  // like one blow.
  co_await spawnAfter(0.5f, b.ef_BossAttack01, b.thefire);
  co_await spawnAfter(0.02f, b.ef_BossAttack01, b.thefire2);
}

Sequence IEef_Boss8_2Attack02(Enemy_boss& b) {
  return salvoAfter(0.8f, 5, 0.1, spawnAt, b.ef_BossAttack01, b.thefire3);
}
// The longest of the hippo's salvos: nine shots, the last at 0.5 + 8 * 0.2 = 2.1 seconds.
Sequence IEef_Boss8_2Skill01(Enemy_boss& b) { return salvoAfter(0.5f, 9, 0.2, spawnAt, b.ef_BossSkill01, b.thefire3); }

Sequence IEef_Boss8_2Skill02(Enemy_boss& b) {
  // Only this first spawn waits. The second spawn and the camera shake follow it with no wait
  // between, so all three fall together at 1 second, when kHippoBody also plays se_hit11.
  co_await spawnAfter(1, b.ef_BossSkill02, b.thefire);
  spawnAt(b.ef_BossSkill01_3, b.thefire);
  CameraShake::ShakeAni(3);
}

// --- The palace cats, Xiaomi the white and Xiaohei the black

Sequence IEef_Boss8_2_2Attack01(Enemy_boss& b) {
  return salvoAfter(0.15f, 6, 0.15, spawnAligned, b.ef_BossAttack01, b.thefire);
}

Sequence IEef_Boss8_2_2Attack02(Enemy_boss& b) { return spawnAfter(0.15f, b.ef_BossAttack02, b.thefire2); }
Sequence IEef_Boss8_2_2Skill01(Enemy_boss& b) { return spawnAfter(1, b.ef_BossSkill01, b.thefire); }

// The black cat's templates are crossed: Attack01 throws ef_BossAttack02 and Attack02 throws
// ef_BossAttack01. Keep this in mind when setting the fields on the asset.
Sequence IEef_Boss8_2_3Attack01(Enemy_boss& b) {
  return salvoAfter(0.4f, 2, 0.2, spawnAt, b.ef_BossAttack02, b.thefire);
}
Sequence IEef_Boss8_2_3Attack02(Enemy_boss& b) { return spawnAfter(1, b.ef_BossAttack01, b.thefire2); }
Sequence IEef_Boss8_2_3Skill02(Enemy_boss& b) { return spawnAfter(1, b.ef_BossSkill02, b.thefire3); }

Sequence IEef_Boss8_2_3Skill01(Enemy_boss& b) {
  // Heals in eight steps of 5, 40 in all, each with its own effect at XuruoEffectDian. The first
  // comes at 0.5 seconds and the last at 1.9, so the healing is spread over the move and not given
  // at its start.
  for (int i = 0; i < 8; ++i) {
    co_await Wait{i == 0 ? 0.5 : 0.2};
    b.heal(5);
    spawnAt(b.ef_BossSkill01_2, b.XuruoEffectDian);
  }
}

// --- Loki

void lokiShouts(const char* shot, const char* line, int chanceInNine) {
  Sound::PlayAudioByName(shot);
  // `shot` and `line` are names of sounds. The shot is heard on each call, the taunt only if the
  // draw is low enough: with a chance of 3, a draw of 0, 1 or 2 plays it.
  if (randomInt(0, 9) < chanceInNine) Sound::PlayAudioByName(line);
}

// His shot and his taunt ring out as he starts, and what he throws follows.
Sequence lokiThrows(const char* shot, const char* line, int chanceInNine, float after, ObjectRef attack,
                    ObjectRef hand) {
  // This is a plain function and not a coroutine: it has no co_await and hands back the Sequence
  // of spawnAfter. The sounds therefore play during the call itself, before the wait begins.
  lokiShouts(shot, line, chanceInNine);
  return spawnAfter(after, attack, hand);
}

Sequence IEef_Boss8_2_4Attack01(Enemy_boss& b) {
  return lokiThrows("se_fire03", "se_loki_04", 3, 0.1f, b.ef_BossAttack01, b.thefire);
}
Sequence IEef_Boss8_2_4Attack02(Enemy_boss& b) {
  return lokiThrows("se_fire03", "se_loki_03", 3, 0.1f, b.ef_BossAttack02, b.thefire);
}
Sequence IEef_Boss8_2_4Skill01(Enemy_boss& b) {
  return lokiThrows("se_fire002", "se_loki_01", 5, 0.2f, b.ef_BossSkill01, b.thefire3);
}
Sequence IEef_Boss8_2_4Skill02(Enemy_boss& b) {
  // Has the highest chance of a taunt among Loki's moves, 9 against 3 for his attacks and 5 for
  // Skill01.
  return lokiThrows("se_fire021", "se_loki_05", 9, 0.4f, b.ef_BossSkill02, b.thefire3);
}

Sequence IEef_Boss8_2_4Skill03(Enemy_boss& b) {
  // Eight shots, the first at 0.3 seconds and the last at 0.3 + 7 * 0.1 = 1. Even turns throw
  // ef_BossSkill01_2 and odd ones ef_BossSkill01_3, four of each. No taunt goes with it, as it
  // does not pass through lokiThrows.
  for (int i = 0; i < 8; ++i) {
    co_await spawnAfter(i == 0 ? 0.3f : 0.1f, i % 2 == 0 ? b.ef_BossSkill01_2 : b.ef_BossSkill01_3, b.thefire);
  }
}

}  // namespace

const BodyScript kToucanBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_fire07").run(IEef_Boss8_1Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.24f, "se_fire08").run(IEef_Boss8_1Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_boss_dazuiniao01").run(IEef_Boss8_1Skill01); },
    .Skill03 =
        [](Enemy_boss& b) {
          // Skill03 borrows the pose of Skill01, and only its sound and timeline are its own.
          b.pose("Skill01").soundAfter(0.3f, "se_boss_tunvwang_zhaohuan").run(IEef_Boss8_1Skill03);
        }};
const BodyScript kWolfBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.4f, "se_boss_huilang01"); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.1f, "se_boss_daguaitujump"); },
    .Attack03 = [](Enemy_boss& b) { b.pose("Attack03").soundAfter(0.2f, "se_fire016").run(IEef_Boss8_1_2Attack03); }};
const BodyScript kKungFuRabbitBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.01f, "se_gongfutu01"); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.01f, "se_gongfutu02"); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.15f, "se_gongfutu_ski01").run(IEef_Boss8_1_3Skill01); },
    .Skill03 =
        [](Enemy_boss& b) {
          // Borrows the pose of Attack02. The sound starts at 0.05 seconds, ahead of the spawn at
          // 0.3.
          b.pose("Attack02").soundAfter(0.05f, "se_boss_tunvwang_zhaohuan").run(IEef_Boss8_1_3Skill03);
        }};
const BodyScript kHippoBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_fire04").run(IEef_Boss8_2Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.8f, "se_boss_hema03").run(IEef_Boss8_2Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_hema03").run(IEef_Boss8_2Skill01); },
    .Skill02 =
        [](Enemy_boss& b) { b.soundAfter(0.5f, "se_boss_hema01").run(IEef_Boss8_2Skill02).soundAfter(1, "se_hit11"); }};
const BodyScript kWhiteCatBody{
    .Attack01 = [](Enemy_boss& b) { b.run(IEef_Boss8_2_2Attack01); },
    // The toy plays along.
    .Attack02 =
        [](Enemy_boss& b) {
          // run returns the body, so the chain can end by passing the trigger on to OtherObj.
          // OtherObj must be set for this boss, since it is used without a test.
          b.pose("Attack02").soundAfter(0.8f, "se_fire06").run(IEef_Boss8_2_2Attack02).OtherObj->trigger("Attack02");
        },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(1, "se_boss_tunvwang_zhaohuan").run(IEef_Boss8_2_2Skill01); }};
const BodyScript kBlackCatBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_fire04").run(IEef_Boss8_2_3Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.1f, "se_fire005").run(IEef_Boss8_2_3Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_ef00001").run(IEef_Boss8_2_3Skill01); },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(1, "se_fire24").run(IEef_Boss8_2_3Skill02); }};
// These sounds come on top of those that lokiThrows plays. Attack01 has se_fire03 as its timeline
// starts, then se_fire25 at 0.1 seconds, together with the shot.
const BodyScript kLokiBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.1f, "se_fire25").run(IEef_Boss8_2_4Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.1f, "se_fire25").run(IEef_Boss8_2_4Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.soundAfter(0.2f, "se_fire002").run(IEef_Boss8_2_4Skill01); },
    .Skill02 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_fire002").run(IEef_Boss8_2_4Skill02); },
    .Skill03 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_ef0003").run(IEef_Boss8_2_4Skill03); }};

// Names every timeline defined above, grouped by boss. The wolf has a single entry because his
// Attack01 and Attack02 run none.
void listPalaceGuardTimelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss8_1Attack01, IEef_Boss8_1Attack02, IEef_Boss8_1Skill01, IEef_Boss8_1Skill03);
  FUNCTIONS(s, IEef_Boss8_1_2Attack03, IEef_Boss8_1_3Skill01, IEef_Boss8_1_3Skill03);
  FUNCTIONS(s, IEef_Boss8_2Attack01, IEef_Boss8_2Attack02, IEef_Boss8_2Skill01, IEef_Boss8_2Skill02);
  FUNCTIONS(s, IEef_Boss8_2_2Attack01, IEef_Boss8_2_2Attack02, IEef_Boss8_2_2Skill01);
  FUNCTIONS(s, IEef_Boss8_2_3Attack01, IEef_Boss8_2_3Attack02, IEef_Boss8_2_3Skill01, IEef_Boss8_2_3Skill02);
  FUNCTIONS(s, IEef_Boss8_2_4Attack01, IEef_Boss8_2_4Attack02, IEef_Boss8_2_4Skill01, IEef_Boss8_2_4Skill02,
            IEef_Boss8_2_4Skill03);
}

}  // namespace lark
