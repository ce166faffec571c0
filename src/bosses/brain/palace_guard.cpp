// When the bosses of 8-1 and 8-2 come, and how they fight. Their places are in the world, not from the scheduler.

#include "bosses/brain/duellist.h"
#include "bosses/brain/schedule.h"
#include "core/sound.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "stage/timeline.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

Sequence leadIn(Boss& b) {
  if (b.startwait) b.soundAfter(0.1f, "se_boss_laoshu01");
  co_await b.startWait(2);
}

void place(Boss& b, Vec2 at) { b.object().setPosition({at, kPlayDepth}); }

// Takes its points by value because glide starts it and returns, so it must not refer to the
// caller's temporaries. Over 0.7 seconds at 60 frames a second, share grows by about 0.024 a frame
// and arrives in some 42 frames; the clamp to 1 makes the last step land exactly on endPos.
Sequence MoveObject(Boss& b, Vec3 startPos, Vec3 endPos, float time) {
  for (float share = 0; share < 1;) {
    share = std::min(1.0f, share + frameTime() / time);
    b.object().setPosition(glm::mix(startPos, endPos, share));
    co_await Wait{0};
  }
}

// The cycle does not wait for it.
void glide(Boss& b, Vec2 to, float seconds) {
  // The start is wherever he stands at the call. Two glides at once would both set the position,
  // so callers wait out one before they start the next.
  b.startSequence(MoveObject(b, b.object().position(), {to, kPlayDepth}, seconds));
}

// --- The three on the stairs, who fight harder as the others fall

int fallenGuards() {
  // Looked up afresh on each call, so a death alters the survivors' next choice but not a move
  // already begun.
  const BossFlags& dead = game().bossUnit->bossDeaths;
  return dead[boss8_1death] + dead[boss8_1_2death] + dead[boss8_1_3death];
}

constexpr PatrolLeg kToucanLegs[] = {
    {1, {0, 1.83f}, 4, 2, 1, true}, {2, {2.1f, 1.7f}, 5, 3, 1, true}, {3, {1, 1.83f}, 4, 1, 1, true}};
constexpr PatrolLeg kWolfLegs[] = {
    {1, {2.1f, -1.81f}, 4, 2, 1, true}, {2, {-1.7f, -2.1f}, 5, 3, 1, true}, {3, {0, -1.81f}, 4, 1, 1, true}};
constexpr Vec2 kRabbitPost{3.6f, -0.96f};

Sequence IEboss8_1fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  // A draw of 7 brings Skill01 while fewer than two have fallen and Skill03 afterwards, so that
  // skill is kept for when he is the last.
  if (fallenGuards() < 2) {
    co_await (r <= 2 ? b.act(Attack01, 1) : r <= 5 ? b.act(Attack02, 0.5) : b.act(Skill01, 2.5));
  } else {
    co_await (r <= 1 ? b.act(Attack01, 1) : r <= 3 ? b.act(Attack02, 0.5) : b.act(r <= 6 ? Skill01 : Skill03, 2.5));
  }
}

Sequence IEboss8_1_2fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  co_await b.act(r <= 2 ? Attack01 : r <= 5 ? Attack02 : fallenGuards() > 0 ? Attack03 : Attack01, 2);
}

void rabbitMovers(Boss& b) {
  constexpr float kSpeed = 12;
  if (b.atk01Move) b.glideToPlace(b.heroPos, kSpeed);
  if (b.FlyMove) b.glideToPlace(kRabbitPost, kSpeed);
  // While the flag is up the mark follows her; when it drops, the last place stays in heroPos and
  // is where the leap will land.
  if (b.AddHeroPos) b.heroPos = heroine().object().position();
}

// Onto where she was when he set out, and back to his post. He crouches first for his skills.
Sequence rabbitLeaps(Boss& b, BossAction blow, bool raisesDust) {
  const bool skill = blow == Skill01 || blow == Skill02;
  if (skill) b.body().pose("Ready");
  co_await b.moveFor(b.AddHeroPos, skill ? 1 : 0.1f);

  if (blow == Skill01) {
    b.perform(Skill01);
  } else {
    b.body().pose("Jump");
  }
  if (raisesDust) b.JumpEf();
  // Skill01 is struck in flight: the glide takes 1 second of a 1.5 second wait, and no blow
  // follows. The others land just as their 0.7 seconds end, and strike there.
  glide(b, b.heroPos, blow == Skill01 ? 1 : 0.7f);
  co_await Wait{blow == Skill01 ? 1.5 : 0.7};
  if (blow != Skill01) co_await b.act(blow, skill ? 1 : 0.5);

  b.JumpEf();
  co_await b.moveFor(b.FlyMove, 1);
}

Sequence IEboss8_1_3fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  // The same draw changes with the number fallen: a 6 is Skill02 with dust when none has, Skill01
  // without dust after one, and Skill02 with dust after two.
  if (fallenGuards() == 0) {
    co_await rabbitLeaps(b, r <= 2 ? Attack01 : r <= 5 ? Attack02 : Skill02, r > 2);
  } else if (fallenGuards() == 1) {
    co_await rabbitLeaps(b, r <= 2 ? Attack01 : r <= 5 ? Attack02 : r <= 7 ? Skill01 : Skill02, false);
  } else if (r <= 7) {
    co_await rabbitLeaps(b, r <= 1 ? Attack01 : r <= 3 ? Attack02 : r <= 5 ? Skill01 : Skill02, r > 3);
  } else {
    b.body().pose("Ready");
    co_await Wait{1};
    co_await b.act(Skill03, 1);
  }
}

// --- The hippo and the cats

constexpr Vec2 kPost{2.1f, 0};

Sequence IEboss8_2fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  if (r <= 2 || r >= 8) {
    co_await (r <= 2 ? b.act(Attack01, 1.5) : b.act(Skill02, 2));
    co_return;
  }
  glide(b, {5, 0}, 1);
  // Attack02 begins while he is still sliding out, and its 1.5 seconds outlast the slide; Skill01
  // waits until he has arrived.
  if (r > 5) co_await Wait{1};
  co_await (r <= 5 ? b.act(Attack02, 1.5) : b.act(Skill01, 2));
  glide(b, kPost, 1);
  co_await Wait{1};
}

// Gives the toy the same trigger as the body, so that the two change together. OtherObj is
// dereferenced, so it must be set by then.
void poseWithToy(Boss& b, const char* trigger) {
  b.body().pose(trigger);
  b.body().OtherObj->trigger(trigger);
}

Sequence IEboss8_2_2fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  if (r > 2) {
    // cooledDown is asked only for draws above 5; when it refuses, Attack02 takes the skill's
    // place.
    co_await (r > 5 && b.cooledDown(5) ? b.act(Skill01, 2) : b.act(Attack02, 0.5));
    co_return;
  }
  poseWithToy(b, "Jump");
  glide(b, {kPost.x, 2.2f}, 0.5f);
  co_await Wait{0.5};
  co_await b.act(Attack01, 1);
  poseWithToy(b, "Back");
  glide(b, kPost, 0.5f);
  co_await Wait{1};
}

Sequence IEboss8_2_3fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  if (r <= 5) {
    co_await (r <= 2 ? b.act(Attack01, 1) : b.act(Attack02, 1.5));
  } else {
    // Draws 6 and 7 become Skill02 too while Skill01 is still cooling down.
    co_await b.act(r <= 7 && b.cooledDown(3.5f) ? Skill01 : Skill02, 2);
  }
}

// --- Loki

// He vanishes, and comes at her from beyond each of so many edges of the view.
Sequence lokiDashes(Boss& b, int count, float pause, float each) {
  // Entries are used from the front, so count may be at most 4: with 2 he comes from above and
  // below, with 4 from the right and left as well.
  constexpr Vec2 kEdges[] = {{0, 7}, {0, -7}, {7, 0}, {-7, 0}};
  Sound::PlayAudioByName("se_loki_out");
  b.body().pose("Out");
  co_await Wait{1.9};
  place(b, kEdges[0]);
  co_await Wait{pause};
  b.body().pose("Fly");
  for (int i = 0; i < count; ++i) {
    place(b, kEdges[i]);
    b.HaveHeroPosition = true;
    b.perform(Skill03);
    co_await b.moveFor(b.Ski02Move, each);
  }
  place(b, {2, 0});
  b.body().pose("Open");
  co_await Wait{1};
  co_await b.moveFor(b.To000, 0.8f);
}

Sequence lokiFiresLevel(Boss& b, BossAction action) {
  b.atk03Move = true;
  // Gives him half a second to level with her first; Skill02 goes without, and levels as it fires.
  if (action != Skill02) co_await Wait{0.5};
  co_await b.act(action, action == Skill02 ? 1.2 : action == Skill01 ? 1.1 : 0.5);
  b.atk03Move = false;
}

Sequence IEboss8_2_4fire01(Boss& b) {
  co_await leadIn(b);
  const int r = b.draw();
  // Three stages of health, split at 0.6 and 0.3. A draw of 6 brings Skill01 in the first, Skill02
  // in the second and four dashes in the last.
  if (b.health() >= 0.6f) {
    co_await lokiFiresLevel(b, r <= 2 ? Attack01 : r <= 5 ? Attack02 : r <= 7 ? Skill01 : Skill02);
  } else if (b.health() >= 0.3f && r <= 7) {
    co_await lokiFiresLevel(b, r <= 1 ? Attack01 : r <= 3 ? Attack02 : r <= 5 ? Skill01 : Skill02);
  } else if (b.health() >= 0.3f) {
    co_await lokiDashes(b, 2, 0.5f, 1.5f);
  } else if (r <= 5) {
    // Held up across all three blows, Skill01, Skill02 and Skill01, so he follows her height
    // without a break.
    b.atk03Move = true;
    for (int i = 0; i < 3; ++i) co_await b.act(i == 1 ? Skill02 : Skill01, 1);
    b.atk03Move = false;
  } else {
    co_await lokiDashes(b, 4, 0.3f, 1.3f);
  }
}

// --- The stages

void cloudStairs(Schedule& s) {
  constexpr int kStage = 22;
  const auto [toucan, wolf, rabbit] =
      s.preload("Monster/boss_dazuiniao", "Monster/boss_huilang", "Monster/boss_gongfutu");
  if (s.due(Level8_1__Boss01fireTimer, {"BGM_n_boss3", 7})) {
    s.spawn(toucan, Framing::Wide);
    s.monsters({7, kPaused, kPaused});
  }
  if (s.due(Level8_1_2__Boss01fireTimer)) spawnUnder(wolf, s.scheduler.object());
  if (s.due(Level8_1_3__Boss01fireTimer)) spawnUnder(rabbit, s.scheduler.object());
  if (fallenGuards() > 0) s.scheduler.hitStopIfDue();
  if (fallenGuards() < 3) return;
  CameraShake::IScam_atk(Framing::Close);
  reportStageWon(kStage);
}

Sequence BossLoki_8_2In(BossUnit& scheduler, ObjectRef loki) {
  // She is held for four seconds in all: Loki is spawned after three, and control returns one
  // second later.
  heroine().IsMove = false;
  heroine().Fire2_off();
  co_await Wait{3};
  Schedule::music("bgm_boss_loki");
  spawnUnder(loki, scheduler.object());
  co_await Wait{1};
  heroine().IsMove = true;
}

void greatHall(Schedule& s) {
  const auto [hippo, whiteCat, blackCat, loki] =
      s.preload("Monster/boss_hema", "Monster/boss_xiaomi", "Monster/boss_xiaohei", "Monster/boss_loki");
  if (s.due(Level8_2__Boss01fireTimer, {"bgm_boss01_2", 7})) {
    s.spawn(hippo, Framing::Wide);
    s.monsters({7, kPaused, kPaused});
  }
  // The return keeps the countdowns below from running, so the cats' time starts only once the
  // hippo is dead.
  if (!s[boss8_2death]) return;
  if (s.due(Level8_2_2__Boss01fireTimer, {"bgm_boss01_3", 7, 1})) s.spawn(whiteCat, Framing::Wide);
  if (s.due(Level8_2_3__Boss01fireTimer)) {
    s.scheduler.SaveBoss01 = s.spawn(blackCat, Framing::Wide);
    s.monsters({7, kPaused, kPaused});
  }
  // Only the black cat's death opens the way to Loki; the white cat may still be alive.
  if (!s[boss8_2_3death]) return;
  if (s.due(Level8_2_4__Boss01fireTimer)) {
    Timeline::animate((*game().bgUnit)[Slot::bg_Save08_1], "BgAni_ToEnd");
    Timeline::destroy((*game().bgUnit)[Slot::bg_Save08_3]);
    s.scheduler.entrance = s.scheduler.startSequence(BossLoki_8_2In(s.scheduler, loki));
  }
  s.hitStopOn(boss8_2_4death);
}

}  // namespace

const BrainScript kToucanBrain{
    {.seconds = 2, .cry = "se_boss_dazuiniao_open", .place = {{2.1f, 1.83f}}}, IEboss8_1fire01, always<kToucanLegs>};
const BrainScript kWolfBrain{
    {.seconds = 2, .cry = "se_boss_huilang_open", .place = {{0, -1.81f}}}, IEboss8_1_2fire01, always<kWolfLegs>};
const BrainScript kKungFuRabbitBrain{
    {.seconds = 2, .cry = "se_boss_daguaitu01", .place = kRabbitPost}, IEboss8_1_3fire01, nullptr, rabbitMovers};
const BrainScript kHippoBrain{{1.3f, "se_boss_hema01"}, IEboss8_2fire01};
const BrainScript kWhiteCatBrain{
    .entry = {1.3f, "se_boss_xiaohei01", 0.4f}, .cycle = IEboss8_2_2fire01, .keepsTime = true};
const BrainScript kBlackCatBrain{
    .entry = {1.3f, "se_boss_xiaohei01", 0.4f, 0.6f}, .cycle = IEboss8_2_3fire01, .keepsTime = true};
const BrainScript kLokiBrain{{1.3f, "se_loki_open"}, IEboss8_2_4fire01, nullptr, duellistMovers};

const StageSchedule kSchedule8_1 = cloudStairs, kSchedule8_2 = greatHall;

}  // namespace lark
