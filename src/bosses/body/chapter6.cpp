// How the bosses of the Glowing Burrows attack.

#include "bosses/body/timeline.h"

namespace lark {
namespace {

// The attack is copied into the coroutine when the timeline is built, but `b` is a reference and
// `thefire` is read only after the wait. Shake and spawn then follow each other with no pause
// between them.
Sequence strikeAfter(Enemy_boss& b, float seconds, int shake, ObjectRef attack) {
  co_await Wait{seconds};
  CameraShake::ShakeAni(shake);
  spawnAt(attack, b.thefire);
}

// --- The blasting marmot (baolietuboshu)

Sequence IEef_Boss6_1Attack01(Enemy_boss& b) {
  return salvo(2, 0.25, spawnAt, b.ef_BossAttack01, b.thefire, b.thefire2);
}

Sequence IEef_Boss6_1Attack02(Enemy_boss& b) {
  return salvo(2, 0.25, spawnAt, b.ef_BossAttack02, b.thefire, b.thefire2);
}

Sequence IEef_Boss6_1Skill01(Enemy_boss& b) {
  co_await spawnAfter(0.5, b.ef_BossSkill01_2, b.thefire);
  // This wait begins only when the first effect is out, so the strike falls at 0.5 + 1.5 = 2
  // seconds, together with the `se_hit01` that the body script sets for 2.
  co_await strikeAfter(b, 1.5f, 3, b.ef_BossSkill01);
}

// The sparks of his run: the brain moves him.
Sequence IEef_Boss6_1Skill02(Enemy_boss& b) { return salvoAfter(0.2, 13, 0.2, spawnAt, b.ef_BossSkill02, b.thefire3); }

// Gives the body back so that the caller can go on chaining `pose` and `run`.
Enemy_boss& bothBarrels(Enemy_boss& b) { return b.soundsAfter({0.1f, 0.25f}, "se_fire03"); }

// --- The rabbit queen (tunvwang)

Sequence summon(Enemy_boss& b, ObjectRef crystals, ObjectRef flourish) {
  co_await strikeAfter(b, 1.5f, 3, crystals);
  // No wait of its own: the flourish follows the crystals as soon as `strikeAfter` ends, 1.5
  // seconds in.
  spawnAt(flourish, b.thefire);
}

Sequence IEef_Boss6_2Attack01(Enemy_boss& b) { return strikeAfter(b, 1, 1, b.ef_BossAttack01); }
Sequence IEef_Boss6_2Skill01(Enemy_boss& b) { return summon(b, b.rot[0], b.ef_BossSkill01); }
Sequence IEef_Boss6_2Skill02(Enemy_boss& b) { return strikeAfter(b, 1.75f, 1, b.ef_BossSkill02); }
Sequence IEef_Boss6_2Skill03(Enemy_boss& b) { return summon(b, b.rot[1], b.ef_BossSkill01_2); }
// `rot` counts from 0 but its schema names count from 1, so `rot[4]` is the field
// `ROT_ef_BossSkill01_5`.
Sequence IEef_Boss6_2Skill04(Enemy_boss& b) { return summon(b, b.rot[4], b.ef_BossSkill01_3); }

// Her three summonings share one clip.
template <auto Timeline>
void queenSummons(Enemy_boss& b) {
  // `Timeline` is a template argument, so each instantiation is a plain function that fits
  // `BodyScript::Step`. `Skill03` and `Skill04` depend on the pose given here, since `perform`
  // fires no trigger for them. The sound falls with the strike in `summon`, at 1.5 seconds.
  b.run(Timeline).soundAfter(1.5f, "se_boss_tunvwang_zhaohuan").pose("Skill01");
}

// --- The big odd rabbit (daguaitu). His leap out of the earth, `Skill02`, is all in its clip.

Sequence IEef_Boss6_3Attack01(Enemy_boss& b) { return strikeAfter(b, 1, 3, b.ef_BossAttack01); }
Sequence IEef_Boss6_3Attack02(Enemy_boss& b) { return strikeAfter(b, 2, 3, b.ef_BossAttack02); }

Sequence IEef_Boss6_3Skill01(Enemy_boss& b) {
  return salvoAfter(2.5, 12, 0.3, spawnAt, b.ef_BossSkill01, b.thefire, b.thefire2);
}

}  // namespace

// Timelines and sounds are started as separate sequences, so each sound's time counts from the
// start of the action and not from the step before it in the chain.
const BodyScript kMarmotBody{
    .Attack01 = [](Enemy_boss& b) { bothBarrels(b).run(IEef_Boss6_1Attack01); },
    .Attack02 = [](Enemy_boss& b) { bothBarrels(b).pose("Attack02").run(IEef_Boss6_1Attack02); },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss6_1Skill01).soundAfter(2, "se_hit01"); },
    .Skill02 = [](Enemy_boss& b) { b.run(IEef_Boss6_1Skill02).soundAfter(0.2f, "se_boss_shanyangwang_ski02"); }};
// `Attack02` stays null, so `perform` does nothing when the queen is asked for it.
const BodyScript kQueenBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_boss_tunvwang02").run(IEef_Boss6_2Attack01); },
    .Skill01 = queenSummons<IEef_Boss6_2Skill01>,
    .Skill02 =
        [](Enemy_boss& b) {
          b.run(IEef_Boss6_2Skill02).soundAfter(1.2f, "se_boss_tunvwang01").soundAfter(1.7f, "se_fire004");
        },
    .Skill03 = queenSummons<IEef_Boss6_2Skill03>,
    .Skill04 = queenSummons<IEef_Boss6_2Skill04>};
// `Skill02` has no step here, yet `perform` still fires the trigger of that name, and that alone
// plays the leap.
const BodyScript kBigRabbitBody{
    .Attack01 = [](Enemy_boss& b) { b.soundAfter(1, "se_boss_jinji_zhongji").run(IEef_Boss6_3Attack01); },
    .Attack02 =
        [](Enemy_boss& b) {
          // The second sound lands with the strike, which `IEef_Boss6_3Attack02` holds back for 2
          // seconds.
          b.soundAfter(1, "se_boss_daguaitujump")
              .pose("Attack02")
              .soundAfter(2, "se_boss_jinji_zhongji")
              .run(IEef_Boss6_3Attack02);
        },
    .Skill01 = [](Enemy_boss& b) { b.run(IEef_Boss6_3Skill01).soundAfter(1, "se_first_ef02"); }};

// Lists the `IEef_` timelines of this chapter; the helpers they share, such as `strikeAfter` and
// `summon`, are left out.
void listChapter6Timelines(Schema& s) {
  FUNCTIONS(s, IEef_Boss6_1Attack01, IEef_Boss6_1Attack02, IEef_Boss6_1Skill01, IEef_Boss6_1Skill02,
            IEef_Boss6_2Attack01, IEef_Boss6_2Skill01, IEef_Boss6_2Skill02, IEef_Boss6_2Skill03, IEef_Boss6_2Skill04,
            IEef_Boss6_3Attack01, IEef_Boss6_3Attack02, IEef_Boss6_3Skill01);
}

}  // namespace lark
