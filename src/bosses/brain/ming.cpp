// How Ming fights: idly while he rides the tiger demon's head, and in earnest once it is gone.

#include "bosses/brain/duellist.h"
#include "bosses/brain/schedule.h"
#include "core/sound.h"
#include "platform/render/camera.h"

namespace lark {
namespace {

using enum BossAction;

// Both are tested with a strict less-than, so at exactly 0.6 he still fights as healthy and at
// exactly 0.3 as hurt.
constexpr float kHurt = 0.6f, kDesperate = 0.3f;
constexpr float kWayHomeSeconds = 2.5f;

// What each draw brings.
using Repertoire = std::array<BossAction, 10>;

// clang-format off
constexpr Repertoire kRiding       {Attack01, Attack01, Attack01, Attack02, Attack02, Attack02, Skill01, Skill01, Skill02,      Skill02};
// The draw is the index, so a repeated action answers to more of the draws: here Skill02 has three
// of the ten and Skill01 one.
constexpr Repertoire kHealthyMing  {Attack03, Attack03, Attack04, Attack04, Skill01,  Skill02,  Skill02, Skill02, Skill04,      Skill04};
constexpr Repertoire kHurtMing     {Attack03, Attack04, Skill01,  Skill02,  Skill03,  Skill03,  Skill04, Skill04, SuperSkill01, SuperSkill01};
constexpr Repertoire kDesperateMing{Attack04, Attack04, Attack04, Attack04, Skill01,  Skill01,  Skill03, Skill04, SuperSkill01, SuperSkill01};
// clang-format on

Wait plainMove(Boss& b, BossAction action) {
  return b.act(action, action == Attack01 ? 1 : action == Skill02 ? 2 : 1.5);
}

Wait crouch(Boss& b) {
  b.body().pose("Ready");
  return Wait{0.9};
}

Sequence goHome(Boss& b) { return b.moveFor(b.To000, kWayHomeSeconds); }

Sequence strafe(Boss& b) {
  // Together these keep him level with her and facing her for the whole 2.2 seconds. Both must
  // come down again, or duellistMovers would go on applying them in the next move.
  b.atk03Move = b.toHeroRot = true;
  co_await b.act(Attack03, 2.2);
  b.atk03Move = b.toHeroRot = false;
}

Sequence roar(Boss& b) {
  game().IsWarning = true;
  Sound::PlayAudioByName("se_ming_xiao");
  co_await b.moveFor(b.toHeroRot, 0.2f);
  co_await b.act(Attack04, 1);
}

// Four leaps, each aimed afresh.
Sequence pounce(Boss& b, BossAction action, bool& mover, double leap, double lastLeap) {
  co_await crouch(b);
  b.perform(action);
  mover = true;
  // Skill03 takes four times 0.7, or 2.8 seconds; Skill04 takes three times 0.8 and a last 1, or
  // 3.4.
  for (const double seconds : {leap, leap, leap, lastLeap}) {
    b.HaveHeroPosition = true;
    b.JumpEf();
    co_await Wait{seconds};
  }
  mover = false;
  // Records that he ended away from home; fromHome and roarFromAnywhere read this in a later
  // cycle.
  b.Ski03To = action == Skill03;
  b.Ski04To = action == Skill04;
}

Sequence superAttack(Boss& b) {
  co_await crouch(b);
  co_await b.act(SuperSkill01, 5.5);
  b.body().pose("Idle2");
  co_await Wait{0.5};
}

// Once he is hurt he roars from wherever she can see him, and so may still be away afterwards.
Sequence roarFromAnywhere(Boss& b) {
  const bool away = b.Ski03To || b.Ski04To;
  if (isOnScreen(b.object().position())) {
    // Either flag becomes both, which fromHome treats alike: he still goes home before his next
    // move there.
    b.Ski03To = b.Ski04To = away;
  } else {
    if (b.health() >= kDesperate) b.Ski03To = b.Ski04To = false;
    co_await goHome(b);
  }
  co_await roar(b);
}

Sequence fromHome(Boss& b, BossAction action) {
  if (b.Ski03To || b.Ski04To) co_await goHome(b);
  b.Ski03To = b.Ski04To = false;
  switch (action) {
    case Attack03: co_await strafe(b); break;
    case Attack04: co_await roar(b); break;
    case SuperSkill01: co_await superAttack(b); break;
    default: co_await plainMove(b, action); break;
  }
}

Sequence fightAlone(Boss& b, int r) {
  const bool hurt = b.health() < kHurt;
  // The lower limit is tested first, since health under 0.3 is also under 0.6. A draw of 6 gives
  // Skill02 when healthy, Skill04 when hurt and Skill03 when desperate.
  const BossAction action = (b.health() < kDesperate ? kDesperateMing : hurt ? kHurtMing : kHealthyMing)[r];
  if (action == Skill03) return pounce(b, action, b.Ski03Move, 0.7, 0.7);
  if (action == Skill04) return pounce(b, action, b.Ski04Move, 0.8, 1);
  return action == Attack04 && hurt ? roarFromAnywhere(b) : fromHome(b, action);
}

Sequence IEboss8_3_5fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  if (b.AtkMode == MingMode::Riding) {
    co_await plainMove(b, kRiding[r]);
    co_return;
  }
  // The exchange clears the flag as it is read, so he goes home here only once each time it is
  // raised.
  if (std::exchange(b.startwait2, false)) {
    b.body().pose("Idle2");
    co_await goHome(b);
  }
  co_await fightAlone(b, r);
}

}  // namespace

const BrainScript kMingBrain{{1.8f, "se_ming_xiao"}, IEboss8_3_5fire01, nullptr, duellistMovers};

}  // namespace lark
