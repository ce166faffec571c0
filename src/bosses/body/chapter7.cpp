// How the bosses of the Coral Sea attack.

#include "bosses/body/timeline.h"
#include "bosses/brain/boss_trailing.h"
#include "core/game.h"
#include "platform/assets/templates.h"

namespace lark {
namespace {

// --- The carp king (liyuwang). His `rot` are templates.

Sequence IEef_Boss7_1Attack01(Enemy_boss& b) {
  // The shake and the first shot come at 1 second, with the sound that the body script delays by
  // the same time. The salvo is held back another 0.05, so it starts at 1.05 from a different
  // muzzle.
  co_await Wait{1};
  CameraShake::ShakeAni(3);
  spawnAt(b.ef_BossAttack01_2, b.thefire3);
  co_await Wait{0.05};
  co_await salvo(3, 0.05, spawnAt, b.ef_BossAttack01, b.thefire);
}

// Fires three volleys of two shots each, one aligned from `thefire2` and one from `thefire`.
Sequence IEef_Boss7_1Attack02(Enemy_boss& b) {
  co_await Wait{1};
  CameraShake::ShakeAni(1);
  for (int i = 0; i < 3; ++i) {
    // The first volley has already had its second of waiting, so only the later ones pause: they
    // leave at 1, 1.1 and 1.2 seconds.
    if (i > 0) co_await Wait{0.1};
    spawnAligned(b.ef_BossAttack02, b.thefire2);
    spawnAt(b.ef_BossAttack01, b.thefire);
  }
}

Sequence IEef_Boss7_1Skill01(Enemy_boss& b) {
  co_await Wait{1};
  CameraShake::ShakeAni(3);
  // For this boss `rot` holds things to spawn and not places to spawn at. Both leave the same
  // muzzle with no wait between them.
  spawnAt(b.rot[0], b.thefire3);
  spawnAt(b.rot[1], b.thefire3);
}

Sequence IEef_Boss7_1Skill02(Enemy_boss& b) {
  co_await Wait{1};
  CameraShake::ShakeAni(3);
  co_await salvo(2, 0.5, spawnAt, b.ef_BossSkill02, b.thefire3);
}

// --- The bone-spine fish (guciyu)

Sequence IEef_Boss7_2Attack01(Enemy_boss& b) { return spawnAfter(0.5, b.ef_BossAttack01, b.thefire2, spawnAligned); }
Sequence IEef_Boss7_2Attack02(Enemy_boss& b) { return spawnAfter(0.5, b.ef_BossAttack02, b.thefire, spawnAligned); }

Sequence IEef_Boss7_2Skill01(Enemy_boss& b) {
  return salvoAfter(0.15, 5, 0.15, spawnAligned, b.ef_BossSkill01, b.thefire2);
}

Sequence IEef_Boss7_2Skill02(Enemy_boss& b) {
  // Awaiting the spawn keeps the shake from coming early: it follows the shot at 1 second, where
  // the body script also puts `se_fire006`.
  co_await spawnAfter(1, b.ef_BossSkill02, b.thefire, spawnAligned);
  CameraShake::ShakeAni(3);
}

// Runs as the `atDeath` quirk. It uses the `Boss_Trailing` on the body's own object without
// testing for it, so this step suits only a kind that carries that component.
void bonefishFallsApart(Enemy_boss& b) { b.object().get<Boss_Trailing>().killPieces(); }

// --- The shark (shayu)

void warn() { game().IsWarning = true; }

// The warning goes up as the sequence starts, half a second before the effect appears.
Sequence IEef_Boss7_3Open(Enemy_boss& b) {
  warn();
  co_await spawnAfter(0.5, b.ef_BossSkill01_3, b.thefire3);
}

// The warning leads the first shots by 1.5 seconds. Two shots leave `thefire3` then, and a third
// leaves `thefire2` at 1.8, with the shake right after it.
Sequence IEef_Boss7_3Attack01(Enemy_boss& b) {
  warn();
  co_await Wait{1.5};
  spawnAt(b.ef_BossAttack01, b.thefire3);
  spawnAt(b.ef_BossAttack01_2, b.thefire3);
  co_await Wait{0.3};
  spawnAt(b.ef_BossAttack01_2, b.thefire2);
  CameraShake::ShakeAni(3);
}

// Same pattern with a longer lead: two shots at 2 seconds, one at 2.2 and one at 2.6, when the
// camera shakes.
Sequence IEef_Boss7_3Attack02(Enemy_boss& b) {
  warn();
  co_await Wait{2};
  spawnAt(b.ef_BossAttack02, b.thefire3);
  spawnAt(b.ef_BossAttack02_2, b.thefire2);
  co_await Wait{0.2};
  // This one borrows the second effect of `Attack01`, so changing that field alters both attacks.
  spawnAt(b.ef_BossAttack01_2, b.thefire2);
  co_await Wait{0.4};
  spawnAt(b.ef_BossAttack02_2, b.thefire2);
  CameraShake::ShakeAni(3);
}

Sequence IEef_Boss7_3Skill01(Enemy_boss& b) {
  warn();
  spawnAt(b.effect_jump, b.thefire3);
  co_await Wait{1};
  // The flag is raised a second time, 1 second after the first, just before the shake and the
  // salvo of eight.
  warn();
  CameraShake::ShakeAni(3);
  co_await salvo(8, 0.15, spawnAt, b.ef_BossAttack02_2, b.thefire);
}

// `Open` gets no trigger from `perform`, so this step is all that happens. The sound plays at
// once, while the effect waits half a second in its own sequence.
void sharkOpen(Enemy_boss& b) {
  b.run(IEef_Boss7_3Open);
  Sound::PlayAudioByName("se_boss_maotouying_open");
}

// --- The fish king's baby (yuwangbaobao)

Sequence IEef_Boss7_3_2Attack01(Enemy_boss& b) {
  co_await spawnAfter(0.5, b.ef_BossAttack01, b.thefire, spawnAligned);
  CameraShake::ShakeAni(1);
}

// Shared by three of the baby's attacks, which differ only in count and shot. The shake comes
// once, after the whole salvo is over, so a higher count also delays it.
Sequence babyBawls(Enemy_boss& b, int count, ObjectRef shot) {
  co_await salvoAfter(1, count, 0.1, spawnAt, shot, b.thefire);
  CameraShake::ShakeAni(1);
}

Sequence IEef_Boss7_3_2Attack02(Enemy_boss& b) { return babyBawls(b, 2, b.ef_BossAttack02); }
Sequence IEef_Boss7_3_2Skill01(Enemy_boss& b) { return babyBawls(b, 12, b.ef_BossSkill01); }
// Spawns the same effect as `Attack02`, with a count of 10 in place of 2.
Sequence IEef_Boss7_3_2Skill02(Enemy_boss& b) { return babyBawls(b, 10, b.ef_BossAttack02); }

}  // namespace

// Here `rot[0]` is the place handed to `instantiate`, unlike the carp king's, which is itself
// spawned.
void Shayu_YuwangbaobaoInit(Enemy_boss& shark) { instantiate(loadTemplate("Monster/boss_yuwangbaobao"), shark.rot[0]); }

// `Attack02` names its pose because `perform` fires a trigger by itself only for `Attack01`,
// `Skill01` and `Skill02`.
const BodyScript kCarpBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_boss_liyuwang01").run(IEef_Boss7_1Attack01); },
    .Attack02 =
        [](Enemy_boss& b) {
          // The three sounds go with the volleys at 1, 1.1 and 1.2 seconds but are not set to the
          // same moments, so a change to the timeline's pauses calls for a change here too.
          b.pose("Attack02").soundsAfter({0.95f, 1.15f, 1.25f}, "se_fire03").run(IEef_Boss7_1Attack02);
        },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss7_1Skill01).soundAfter(1, "se_fire021"); },
    .Skill02 =
        [](Enemy_boss& b) {
          b.run(IEef_Boss7_1Skill02).soundAfter(0.5f, "se_boss_liyuwang02").soundAfter(1, "se_shuisheng02");
        }};
const BodyScript kBonefishBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_fire04").run(IEef_Boss7_2Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(0.5f, "se_fire03").run(IEef_Boss7_2Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss7_2Skill01).soundAfter(1, "se_boss_liyuwang01"); },
    .Skill02 = [](Enemy_boss& b) { b.run(IEef_Boss7_2Skill02).soundAfter(1, "se_fire006"); },
    .atDeath = bonefishFallsApart};
// Designated initialisers must keep the order in which `BodyScript` declares its fields, so `Open`
// has to stand before the attacks.
const BodyScript kSharkBody{
    .Open = sharkOpen,
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1.5f, "se_shuisheng02").run(IEef_Boss7_3Attack01); },
    .Attack02 =
        [](Enemy_boss& b) {
          b.pose("Attack02").soundAfter(2, "se_shuisheng01").soundAfter(3, "se_shuisheng02").run(IEef_Boss7_3Attack02);
        },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss7_3Skill01).soundAfter(0.5f, "se_boss_shayu01"); }};
const BodyScript kFishBabyBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(0.5f, "se_fire023").run(IEef_Boss7_3_2Attack01); },
    .Attack02 = [](Enemy_boss& b) { b.pose("Attack02").soundAfter(1, "se_fire022").run(IEef_Boss7_3_2Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss7_3_2Skill01).soundAfter(1, "se_first_ef05"); },
    .Skill02 = [](Enemy_boss& b) { b.run(IEef_Boss7_3_2Skill02).soundAfter(1, "se_boss_yuwangbaobao01"); }};

// Besides the timelines, the shark's list holds `Shayu_YuwangbaobaoInit`, which is a plain
// function and not a sequence.
void listChapter7Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss7_1Attack01, IEef_Boss7_1Attack02, IEef_Boss7_1Skill01, IEef_Boss7_1Skill02);
  FUNCTIONS(s, IEef_Boss7_2Attack01, IEef_Boss7_2Attack02, IEef_Boss7_2Skill01, IEef_Boss7_2Skill02);
  FUNCTIONS(s, IEef_Boss7_3Open, IEef_Boss7_3Attack01, IEef_Boss7_3Attack02, IEef_Boss7_3Skill01,
            Shayu_YuwangbaobaoInit);
  FUNCTIONS(s, IEef_Boss7_3_2Attack01, IEef_Boss7_3_2Attack02, IEef_Boss7_3_2Skill01, IEef_Boss7_3_2Skill02);
}

}  // namespace lark
