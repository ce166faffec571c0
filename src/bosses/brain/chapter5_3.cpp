// When the bosses of The Way Home come, and how they fight. Two waits are those on Easy and otherwise.

#include "bosses/brain/schedule.h"
#include "platform/animation/animator.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The sloth

Sequence IEboss5_3fire01(Boss& b) {
  co_await b.startWait(1);
  const int r = b.draw();
  if (r <= 2) {
    co_await b.act(Attack02, 6, 3.5);
  } else if (r <= 5) {
    co_await b.act(Attack01, 4, 2);
  } else {
    co_await b.act(Skill01, 6, 3);
  }
}

// --- The red mouse

Sequence IEboss5_3_2fire01(Boss& b) {
  if (b.startwait) b.soundAfter(0.1f, "se_boss_laoshu01");
  co_await b.startWait(2);
  const int r = b.draw();
  if (r <= 3) {
    co_await b.act(Attack02, 3, 1.5);
  } else if (r <= 6) {
    co_await b.act(Attack01, 5, 2.5);
  } else {
    co_await b.act(Skill01, 6, 4.5);
  }
}

// --- The blue mouse, who takes it easy until the red one is beaten

constexpr PatrolLeg kBlueMouseLegs[] = {{1, {0, 0}, 4.5, 2, 0}, {2, {-1.5, 0}, 5, 3}, {3, {0.5, 0}, 4, 2}};

bool redMouseBeaten() { return game().bossUnit->bossDeaths[boss5_3_2death]; }

Patrol blueMousePatrol(const Boss&) { return redMouseBeaten() ? kBlueMouseLegs : Patrol{}; }

Sequence IEboss5_3_2_2fire01(Boss& b) {
  co_await b.startWait(2);
  co_await b.act(Attack01, 10, 7);
}

Sequence IEboss5_3_2_2fire02(Boss& b) {
  if (std::exchange(b.startwait2, false)) {
    b.soundAfter(0.1f, "se_boss_laoshu02");
    co_await Wait{4.5};
  }
  co_await b.act(b.draw() <= 5 ? Attack02 : Skill01, 5, 2.5);
}

Sequence blueMouseCycle(Boss& b) {
  b.body().pose(redMouseBeaten() ? "Fire2" : "Fire1");
  return redMouseBeaten() ? IEboss5_3_2_2fire02(b) : IEboss5_3_2_2fire01(b);
}

// --- The mother monster

// What each draw brings.
using Repertoire = std::array<BossAction, 10>;

// clang-format off
constexpr Repertoire kMonsterHealthy{Attack01, Attack01, Attack01, Attack02, Attack02, Attack02, Attack02, Attack02, Attack02, Skill01};
constexpr Repertoire kMonsterHurt   {Attack01, Attack01, Attack02, Attack03, Attack03, Attack03, Skill01,  Skill02,  Skill02,  Skill02};
// clang-format on

Sequence IEboss5_3_3_2fire01(Boss& b) {
  co_await b.startWait(2);
  switch (const BossAction action = (b.health() >= 0.5f ? kMonsterHealthy : kMonsterHurt)[b.draw()]) {
    case Attack03: co_await b.act(action, 6, 3); break;
    case Skill01: co_await b.act(action, 8, 5); break;
    case Skill02: co_await b.act(action, 5, 2.5); break;
    default: co_await b.act(action, 4, 2); break;
  }
}

// --- Mother

constexpr float kMotherHurt = 0.5f, kMotherSpent = 0.1f;
constexpr float kChaseSpeed = 2.5f, kDashSpeed = 10;
constexpr float kArmsLength = 2.2f, kRunUp = 1.2f, kSwoopSpeed = 12;
// The part of the wide framing in which all of her shows.
constexpr Vec2 kArenaLow{-4.3f, -1.3f}, kArenaHigh{4.4f, 2.3f};

// clang-format off
constexpr Repertoire kHealthyMother{Attack01, Attack01, Attack02, Attack02, Attack03, Attack04, Attack04, Skill01, Skill01, Skill02};
constexpr Repertoire kHurtMother   {Attack01, Attack02, Attack02, Attack03, Attack04, Skill01,  Skill01,  Skill02, Skill02, Skill02};
constexpr Repertoire kSpentMother  {Attack02, Attack02, Attack02, Attack02, Attack02, Skill02,  Skill02,  Skill02, Skill02, Skill02};
// clang-format on

// A chase puts her root right on the heroine, who could then neither dodge nor shoot her. So her body follows the root
// at arm's length, upright and in view.
void followRoot(Boss& b, Object& stand, Vec3 from) {
  const Vec3 behind = b.Ski02Move ? -b.ToHeroRot * kRunUp : Vec3{kArmsLength, 0, 0};
  const Vec2 place = glm::clamp(Vec2{b.object().position() + behind}, kArenaLow, kArenaHigh);
  stand.setPosition(moveToward(from, {place, from.z}, kSwoopSpeed * frameTime()));
  stand.setRotation(kNoTurn);
}

void motherMovers(Boss& b) {
  if (b.health() == 0) return;
  Object& stand = *b.body().object().parent();
  const Vec3 before = stand.position();

  if (b.atk01Move || b.atk02Move || b.atk03Move || b.atk04Move || b.Ski01Move) b.chase(kChaseSpeed);
  // The dash starts from where she is seen, so that it keeps to the lane that she has shown.
  if (b.HaveHeroPosition) b.object().setPosition(before);
  b.ToHeroRotation();
  if (b.Ski02Move) b.dash(kDashSpeed);
  b.To000Move();
  followRoot(b, stand, before);
}

Sequence hold(bool& mover, double seconds) {
  mover = true;
  co_await Wait{seconds};
  mover = false;
}

// Only the ladle is swung from wherever a dash has left her.
Sequence pursue(Boss& b, BossAction action, bool& mover, double seconds) {
  if (action != Attack02 && std::exchange(b.Ski02To, false)) co_await hold(b.To000, 1.5);
  b.perform(action);
  co_await hold(mover, seconds);
}

Sequence dashAtHeroine(Boss& b) {
  co_await b.act(Skill02, 1);
  b.HaveHeroPosition = true;
  co_await hold(b.Ski02Move, 0.5);
  co_await Wait{0.5};
  b.Ski02To = true;
}

Sequence loseTheCloud(Boss& b) {
  b.body().AngerEf->get<Animator>().trigger("Dead");
  co_await Wait{1};
  b.body().AngerEf->hide();
}

Sequence IEboss5_3_4fire01(Boss& b) {
  co_await b.startWait(2);
  const bool spent = b.health() < kMotherSpent, hurt = !spent && b.health() < kMotherHurt;
  if (hurt && std::exchange(b.startwait2, false)) {
    b.turnAngry();
    b.perform(Idle);
  }
  if (spent && std::exchange(b.startwait3, false)) co_await loseTheCloud(b);

  switch (const BossAction action = (spent ? kSpentMother : hurt ? kHurtMother : kHealthyMother)[b.draw()]) {
    case Attack01: co_await pursue(b, action, b.atk01Move, 1.5); break;
    case Attack02: co_await pursue(b, action, b.atk02Move, 2); break;
    case Attack03: co_await pursue(b, action, b.atk03Move, 1.5); break;
    case Attack04: co_await pursue(b, action, b.atk04Move, 1); break;
    case Skill01: co_await pursue(b, action, b.Ski01Move, 3); break;
    default: co_await dashAtHeroine(b); break;
  }
}

// --- The stage

Object& bringOn(Schedule& s, ObjectRef boss, Framing framing, std::string_view music) {
  s.music(music);
  s.pauseMonsters();
  return s.spawn(boss, framing);
}

// In each pair the second boss takes the first with it.
void theWayHome(Schedule& s) {
  const auto [sloth, redMouse, blueMouse, boli, monster, mother] =
      s.preload("Monster/boss_shuxiong", "Monster/boss_honglaoshu", "Monster/boss_lanlaoshu", "Monster/boss_boli(5_3)",
                "Monster/boss_mamaguai", "Monster/boss_mama");
  if (s.due(Level5_3__Boss01fireTimer)) bringOn(s, sloth, Framing::Boss, "bgm_boss01_1");
  if (!s[boss5_3death]) return;

  // From here on every death has its slow motion.
  s.hitStopOn(boss5_3death);
  if (s.due(Level5_3__Boss02fireTimer)) {
    s.scheduler.SaveBoss01 = bringOn(s, redMouse, Framing::Boss, "bgm_boss01_2");
    s.spawn(blueMouse, Framing::Boss);
  }
  if (!s[boss5_3_2_2death]) return;

  s.endPartner(s.scheduler.SaveBoss01);
  s.hitStopOn(boss5_3_2_2death);
  if (s.due(Level5_3__Boss03fireTimer)) {
    s.scheduler.SaveBoss02 = bringOn(s, boli, Framing::Wide, "bgm_boss01_2");
    s.spawn(monster, Framing::Wide);
  }
  if (!s[boss5_3_3_2death]) return;

  s.endPartner(s.scheduler.SaveBoss02);
  s.hitStopOn(boss5_3_3_2death);
  if (s.due(Level5_3__Boss04fireTimer)) bringOn(s, mother, Framing::Wide, "bgm_FinBoss");
}

}  // namespace

const BrainScript kSlothBrain{{1.8f, "se_boss_shuxiong01"}, IEboss5_3fire01};
const BrainScript kRedMouseBrain{{2}, IEboss5_3_2fire01};
const BrainScript kBlueMouseBrain{{1.8f}, blueMouseCycle, blueMousePatrol};
const BrainScript kMotherMonsterBrain{{1.8f, "se_boss_mamaguai_atk01"}, IEboss5_3_3_2fire01};
const BrainScript kMotherBrain{{1.8f, "se_boss_mama_xiao02"}, IEboss5_3_4fire01, nullptr, motherMovers};

const StageSchedule kSchedule5_3 = theWayHome;

}  // namespace lark
