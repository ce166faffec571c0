// When the bosses of the Glowing Burrows come, and how they fight.

#include "bosses/brain/parts.h"
#include "bosses/brain/schedule.h"
#include "core/sound.h"
#include "hero/in_game.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// The comparisons are strict, so at exactly 0.3 the queen and the big rabbit still count as
// unhurt.
constexpr float kHurtBelow = 0.3f;

// --- The blasting marmot

void marmotMovers(Boss& b) {
  // Scaled by the frame time, so that the distance does not hang on the frame rate: 1.5 seconds at
  // 3.5 make 5.25 to the left, and as much back.
  constexpr Vec3 kRun{3.5f, 0, 0};
  if (b.Ski01Move) b.object().moveBy(-kRun * frameTime());
  if (b.Ski02Move) b.object().moveBy(kRun * frameTime());
}

void setShields(Boss& b, bool rebounding) {
  for (const int shield : {0, 1}) b.body().rot[shield]->get<Parts>().IsRebound = rebounding;
}

Sequence fireByTurns(Boss& b, BossAction first, BossAction second) {
  co_await b.act(first, 0.4);
  co_await b.act(second, 0.4);
  co_await b.act(first, 0.7);
}

Sequence runThereAndBack(Boss& b) {
  const Vec3 post = b.object().localPosition();
  b.perform(Skill02);
  Sound::PlayAudioByName("se_boss_baolituboshu_run");
  co_await b.moveFor(b.Ski01Move, 1.5f);
  Sound::PlayAudioByName("se_boss_baolituboshu_run");
  // Mirrored for the way back. Nothing else in his cycle sets the scale, so it has to be undone
  // below.
  b.object().setLocalScale({-1, 1, 1});
  co_await b.moveFor(b.Ski02Move, 1.5f);
  b.perform(Idle);
  b.object().setLocalScale({1, 1, 1});
  b.object().setLocalPosition(post);  // The two ways may differ by a step, which must not add up.
  co_await Wait{0.2};
}

Sequence IEboss6_1fire01(Boss& b) {
  co_await b.startWait(1);
  const int r = b.draw();
  if (r >= 8) {
    // Before the cool-down is over, a draw of 8 or 9 ends the round without a move. The shields
    // have not been raised yet, so leaving early has nothing to undo.
    if (b.cooledDown(10)) co_await b.act(Skill01, 2.6);
    co_return;
  }
  setShields(b, true);
  if (r <= 2) {
    co_await fireByTurns(b, Attack01, Attack02);
  } else if (r <= 5) {
    co_await fireByTurns(b, Attack02, Attack01);
  } else {
    co_await runThereAndBack(b);
  }
  setShields(b, false);
}

// --- The rabbit queen, who strikes a pose after all that she does

constexpr PatrolLeg kQueenLegs[] = {{1, {0.5, 0}, 5, 2}, {2, {0.5, 0}, 4, 1}};

Sequence IEboss6_2fire01(Boss& b) {
  co_await b.startWait(1);
  const int r = b.draw();
  const bool hurt = b.health() < kHurtBelow;

  // Stays empty on draws that summon nothing. A healthy queen gets Skill01 on 2 and 3, and Skill03
  // on 7 to 9. A hurt one gets Skill01 on 2 and 3, Skill03 on 6 and 7, and Skill04 on 8 and 9.
  std::optional<BossAction> summoning;
  if (r == 2 || r == 3) summoning = Skill01;
  if (r >= (hurt ? 6 : 7)) summoning = hurt && r >= 8 ? Skill04 : Skill03;

  if (summoning && b.cooledDown(hurt ? 4 : 5)) {
    co_await b.act(*summoning, 2.5);
    if (hurt || summoning == Skill01) Sound::PlayAudioByName("se_boss_tunvwang01");
    b.body().pose(hurt ? "Idle05" : "Idle04");
    co_await Wait{2};
  } else if (r <= 3 || (hurt && summoning == Skill03)) {
    // Besides draws 0 and 1, this takes summonings that have not cooled down: draws 2 and 3, and a
    // hurt queen's 6 and 7. Her 8 and 9, and a healthy queen's 7 to 9, go to Skill02 instead.
    co_await b.act(Attack01, 2);
    b.body().pose(hurt ? "Idle06" : "Idle02");
  } else {
    co_await b.act(Skill02, 2.5);
    b.body().pose(hurt ? "Idle06" : "Idle03");
    co_await Wait{0.5};
  }
}

// --- The big odd rabbit: three cycles above ground, and three from below it

constexpr int kCyclesInAStance = 3;
constexpr int kUsualOrder = 9, kFrontOrder = 20;
constexpr Vec2 kPost{2.1, 0}, kUnderPost{2.1, -6};

// Where he waits out of sight, where he bursts out and which way up, and where he is gone to afterwards.
struct Ambush {
  int warning;  // The side, as the HUD counts them.
  Vec2 lair, hole;
  float turn;
  Vec2 retreat;
};

constexpr Ambush kFromBelow{2, kUnderPost, {0, -2.44}, 0, {0, -10}};
// He waits at (2.1, 8), bursts out at (0, 4) upside down, and is gone to (2.1, 10).
constexpr Ambush kFromAbove{1, {2.1, 8}, {0, 4}, -180, {2.1, 10}};
constexpr Ambush kFromTheLeft{3, {-10, -5}, {-6, -0.44}, -90, {2.1, -5}};

void place(Boss& b, Vec2 spot) { b.object().setPosition({spot, kPlayDepth}); }

Sequence surfaceAndThrow(Boss& b) {
  place(b, kUnderPost);
  co_await Wait{0.5};
  place(b, {0, -3.2});
  co_await b.act(Skill01, 6.8);
  place(b, {2.1, -5});
}

Sequence burstOut(Boss& b, const Ambush* ambush) {
  hud().Tips_On(ambush->warning);
  // Compared by address, so callers must pass the constant itself; a copy of kFromTheLeft would
  // miss this stop.
  if (ambush == &kFromTheLeft) {
    place(b, kUnderPost);
    co_await Wait{0.1};
  }
  place(b, ambush->lair);
  co_await Wait{0.5};
  place(b, ambush->hole);
  b.object().setRotation(turnAboutZ(ambush->turn));
  co_await b.act(Skill02, 1.8);
  place(b, ambush->retreat);
}

Sequence attackFromTheEarth(Boss& b, bool throws) {
  b.body().LayerSET(kFrontOrder);
  if (throws) {
    co_await surfaceAndThrow(b);
  } else {
    // A fresh draw, since the one that decided against throwing can no longer be a low number.
    const int side = b.draw();
    co_await burstOut(b, side <= 2 ? &kFromBelow : side <= 5 ? &kFromAbove : &kFromTheLeft);
  }
  co_await Wait{0.5};
  // Undone while he is still away at his retreat. surfaceAndThrow sets no turn of its own and
  // would otherwise inherit that of the last ambush.
  b.object().setRotation(kNoTurn);
  b.body().LayerSET(kUsualOrder);
  place(b, kPost);
}

// The count lives in the Boss and is no local, so the reference stays good while this coroutine is
// suspended.
Sequence changeStance(Boss& b, int& cycles, bool aboveGround) {
  if (cycles < kCyclesInAStance) co_return;
  cycles = 0;
  b.Boss6_3Fire1 = aboveGround;
  b.Boss6_3Fire2 = !aboveGround;
  b.body().pose(aboveGround ? "Idle" : "Idle02");
  co_await Wait{1.5};
}

Sequence IEboss6_3fire01(Boss& b) {
  co_await b.startWait(2);
  // Boss6_3Fire1_ON counts rounds below ground and Boss6_3Fire2_ON rounds above it. After the
  // third round above, the second call sends him down and clears its count.
  co_await changeStance(b, b.Boss6_3Fire1_ON, true);
  co_await changeStance(b, b.Boss6_3Fire2_ON, false);
  const int r = b.draw();
  const bool hurt = b.health() < kHurtBelow;
  if (b.Boss6_3Fire1) {
    co_await (r <= 4 ? b.act(Attack01, 1.5) : b.act(Attack02, 2.5));
    ++b.Boss6_3Fire2_ON;
  } else {
    // An unhurt rabbit throws on draws 0 to 2, a hurt one only on 0 and 1, so he ambushes more
    // often.
    co_await attackFromTheEarth(b, r <= (hurt ? 1 : 2));
    ++b.Boss6_3Fire1_ON;
  }
  if (!hurt) co_await Wait{1.5};
}

// --- The stages

constexpr Schedule::EarlyMusic kBossIsNear{"bgm_boss01_2", 7};

void marmotMine(Schedule& s) {
  const auto [marmot] = s.preload("Monster/boss_baolietuboshu");
  // A reference that follows the cue through due, beside a copy of what it was before. Comparing
  // them finds the call in which the cue is cleared, so the gas starts then and not when the
  // marmot spawns.
  const bool& unannounced = s.scheduler.musicCues[kBossIsNear.cue];
  const bool wasUnannounced = unannounced;
  if (s.due(Level6_1__Boss01fireTimer, kBossIsNear)) s.spawn(marmot, Framing::Boss);
  // The gas seeps in with his music, ready for his dynamite.
  if (wasUnannounced && !unannounced) s.monsters({7, kPaused, 1});
  s.hitStopOn(boss6_1death);
}

void crystalWarren(Schedule& s) {
  const auto [queen] = s.preload("Monster/boss_tunvwang");
  if (s.due(Level6_2__Boss01fireTimer, kBossIsNear)) {
    s.spawn(queen, Framing::Boss);
    s.monsters({7, 8.8f, 5});
  }
  s.hitStopOn(boss6_2death);
}

void deepestDen(Schedule& s) {
  const auto [rabbit] = s.preload("Monster/boss_daguaitu");
  if (s.due(Level6_3__Boss01fireTimer, kBossIsNear)) {
    s.spawn(rabbit, Framing::Wide);
    s.monsters({7, kPaused, kPaused});
  }
  s.hitStopOn(boss6_3death);
}

}  // namespace

// keepsTime is set here and for the queen, whose cycles are the two that ask cooledDown.
const BrainScript kMarmotBrain{
    .entry = {2, "se_boss_baolituboshu01"}, .cycle = IEboss6_1fire01, .movers = marmotMovers, .keepsTime = true};
const BrainScript kQueenBrain{.entry = {1.3f, "se_boss_tunvwang01", 1.1f},
                              .cycle = IEboss6_2fire01,
                              .patrol = always<kQueenLegs>,
                              .keepsTime = true};
const BrainScript kBigRabbitBrain{{1.8f, "se_boss_daguaitu01", 0.5f}, IEboss6_3fire01};

const StageSchedule kSchedule6_1 = marmotMine, kSchedule6_2 = crystalWarren, kSchedule6_3 = deepestDen;

}  // namespace lark
