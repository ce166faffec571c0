// When the bosses of the Windy Peaks come, and how they fight. Two waits are those on Easy and otherwise.

#include "bosses/brain/schedule.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The hedgehog king

constexpr PatrolLeg kHedgehogLegs[] = {{1, {0.5, 0}, 5, 2}, {2, {-1.5, 0.8}, 5, 3}, {3, {0, -0.8}, 5, 1}};

// Gives no legs while atk02Move is up, which is when hedgehogMovers chases at 1.5. The faster
// chase, under atk01Move, leaves the legs in force.
Patrol hedgehogPatrol(const Boss& b) { return b.atk02Move ? Patrol() : kHedgehogLegs; }

void hedgehogMovers(Boss& b) {
  if (b.atk02Move) b.chase(1.5f);
  if (b.atk01Move) b.chase(2.2f);
}

Sequence IEboss4_1fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  const bool hurt = b.health() < 0.5f;
  const bool critical = b.health() < 0.2f;
  // The draw runs from 0 to 9, and the ranges shift with health. At 0.4 the draws 5 to 8 bring
  // Skill01; at 0.1 the draws 0 to 5 do, and 6 to 9 bring Skill02. A king at half health or more
  // never enters this branch.
  if (critical ? r <= 5 : hurt && r >= 5 && r <= 8) {
    co_await b.act(Skill01, 8, 5);
  } else if (critical) {
    co_await b.act(Skill02, 9, 5.2);
  } else if (r <= 3) {
    b.perform(Attack02);
    co_await b.moveFor(b.atk01Move, 1);
    co_await b.moveFor(b.atk02Move, 1);
  } else if (r <= (hurt ? 4 : 7)) {
    // Draws 0 to 3 are used up above. That leaves 4 to 7 for a healthy king, but only 4 for a hurt
    // one, whose 5 to 8 went to Skill01.
    co_await b.act(Attack01, 3, 1.5);
  } else if (!hurt) {
    co_await b.act(Skill02, 9, 5.5);
  } else {
    co_await b.act(Skill02, 8, 5.2);
  }
}

// --- Niuniu the bull

void bullMovers(Boss& b) {
  if (b.FlyMove) b.chase(3.5f);
  if (b.Ski01Move) b.glideTo({0, 0}, 3);
}

Sequence IEboss4_2fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  if (r <= 2) {
    co_await b.act(Attack02, 3, 1.5);
  } else if (r <= 5) {
    b.perform(Attack01);
    co_await b.moveFor(b.FlyMove, 2);
    co_await b.act(Attack03, 2);
  } else if (r <= 7) {
    // The same clip as for draws 3 to 5, but here the bull heads for the middle instead of the
    // heroine.
    b.perform(Attack01);
    co_await b.moveFor(b.Ski01Move, 2);
    co_await b.act(Skill01, 3.5);
    co_await b.act(Dizzy, 1);
  } else {
    co_await b.act(Skill02, 4, 2);
  }
}

// --- The goat king

void goatMovers(Boss& b) {
  if (b.FlyMove) b.chase(4.5f);
  if (b.Ski01Move) b.glideTo({0, 0}, 5);
}

Sequence IEboss4_3fire01(Boss& b) {
  co_await b.startWait(1.5);
  const int r = b.draw();
  // Read before the next line clears the flags. A round raises one flag at its end, so these tell
  // whether the last move was one of the three made from the middle.
  const bool atHome = b.atk02To || b.atk03To || b.Ski02To;
  b.atk01To = b.atk02To = b.atk03To = b.Ski01To = b.Ski02To = false;

  // These draws must match the branches below: 0 is Attack02, 4 and 5 are Attack03, 9 is Skill02.
  // After a 9, a 4 attacks at once; after a 7 it first runs for the middle.
  const bool needsHome = r == 0 || r == 4 || r == 5 || r == 9;
  if (needsHome && !atHome) {
    b.perform(Run);
    co_await b.moveFor(b.Ski01Move, 1);
  }
  if (r == 0) {
    co_await b.act(Attack02, 3.6);
    b.atk02To = true;
  } else if (r <= 3) {
    b.perform(Run);
    co_await b.moveFor(b.FlyMove, 1);
    co_await b.act(Attack01, 2.1);
    b.atk01To = true;
  } else if (r <= 5) {
    co_await b.act(Attack03, 2);
    b.atk03To = true;
  } else if (r <= 8) {
    co_await b.act(Skill01, 2.6);
    b.Ski01To = true;
  } else {
    co_await b.act(Skill02, 6.5);
    b.Ski02To = true;
  }
}

// --- The stages

void bramblePass(Schedule& s) {
  const auto [hedgehog] = s.preload("Monster/boss_ciweidawang");
  if (s.due(Level4_1__Boss01fireTimer)) s.duel(hedgehog, Framing::Boss, "bgm_boss01_1");
  s.hitStopOn(boss4_1death);
}

void thunderPasture(Schedule& s) {
  const auto [bull] = s.preload("Monster/boss_niuniu");
  if (s.due(Level4_2__Boss01fireTimer)) {
    s.duel(bull, Framing::Wide, "bgm_boss01_2");
    s.monsters({10});
    instantiate((*game().groupUnit)[Formation::group4_05], game().bgUnit->object());
  }
  s.hitStopOn(boss4_2death);
}

void goatKingsCrag(Schedule& s) {
  const auto [goat] = s.preload("Monster/boss_shanyangwang");
  if (s.due(Level4_3__Boss03fireTimer)) s.duel(goat, Framing::Wide, "bgm_boss01_3");
  s.hitStopOn(boss4_3death);
}

}  // namespace

const BrainScript kHedgehogBrain{{4, "se_boss_ciweidawang02"}, IEboss4_1fire01, hedgehogPatrol, hedgehogMovers};
// The fields go by position, so nullptr holds the patrol's place; without it bullMovers would
// stand where the patrol belongs.
const BrainScript kBullBrain{{1.3f, "se_boss_niuniu01", 0.1f, 0.55f}, IEboss4_2fire01, nullptr, bullMovers};
const BrainScript kGoatBrain{{1.5f, "se_boss_shanyangwang04"}, IEboss4_3fire01, nullptr, goatMovers};

const StageSchedule kSchedule4_1 = bramblePass, kSchedule4_2 = thunderPasture, kSchedule4_3 = goatKingsCrag;

}  // namespace lark
