/*
 * Runs the super: its start, its drain of skill points and its end. Player::keepUpSuper is called
 * frame by frame from flight while the game's TimeStart is set, and compares IsSupre with two
 * flags, StartSupreTime and canSupEf_SpBar. Both are true while no super is running, so each start
 * and end triggers its effects just once.
 */
#include <algorithm>
#include <utility>

#include "core/camera_shake.h"
#include "core/game.h"
#include "core/widgets.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/slow_motion.h"
#include "platform/animation/animator.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

// Seconds that one point lasts, by difficulty row. Ten points last about 5, 4 or 3 seconds.
constexpr float kSecondsPerPoint[kDifficultyCount] = {0.5f, 0.4f, 0.3f};

void spawnOnHer(Player& player, ObjectRef effect) {
  spawnUnder(effect, player.object()).setPosition(player.object().position());
}

void Ef_tavo_SupOver(Player& player) { spawnOnHer(player, player.ef_SupOver); }

Sequence IsSupreTime() { return slowMotion(0.05f, 0.03f); }

// The super's drain.
void SkillPoint_end(Player& player) {
  // The single-level run can be played before a difficulty was ever chosen.
  const Difficulty difficulty = isChosen(game().DL) ? game().DL : Difficulty::Normal;
  player.SkillpointEndTime += frameTime();
  if (player.SkillpointEndTime >= kSecondsPerPoint[rowOf(difficulty)]) {
    // The excess over the limit is dropped, so a call takes one point at most, however long the
    // frame was.
    player.SkillpointEndTime = 0;
    --player.SkillPoint;
    player.Ingame_SkillPointTextOn_start();
  }
  // Also catches a super that began with no points, which ends on its first frame.
  if (player.SkillPoint <= 0) {
    player.SkillPoint = 0;
    player.IsSupre = false;
    player.Ingame_SkillPointTextOn_start();
  }
}

// One frame's worth of regaining points by waiting. No battle does so.
void SkillPoint_(Player& player) {
  player.SkillpointTime += frameTime();
  // One point for every 4 seconds, up to skillPointCap.
  if (player.SkillpointTime < 4) return;
  player.SkillpointTime = 0;
  player.SkillPoint = std::min(player.SkillPoint + 1, player.skillPointCap());
  player.Ingame_SkillPointTextOn_start();
}

}  // namespace

void Player::describeSuper(Schema& s) {
  FIELDS(s, SkillPoint, IsSupre, StartSupreTime, canSupEf_SpBar, SkillpointTime, SkillpointEndTime);
  FIELDS(s, ef_supre, ef_supre_ready, ef_Hero_Ready2, ef_SupStart, ef_SupOver);
  METHODS(s, Super, Ef_tavo_SupStart, Ingame_SkillPointTextOn_start);
  s.method("Ef_tavo_SupOver", Ef_tavo_SupOver);
  s.method("SkillPoint_end", SkillPoint_end);
  s.method("SkillPoint_", SkillPoint_);
}

void Player::Ingame_SkillPointTextOn_start() { hud().skillPointsChanged(); }

void Player::Super() {
  if (death) return;
  spawnUnder(ef_Hero_Ready2, object());
  CameraShake::ShakeAni(3);
  ani->trigger("Super");
}

void Player::Ef_tavo_SupStart() { spawnOnHer(*this, ef_SupStart); }

void Player::keepUpSuper() {
  if (IsSupre) {
    if (std::exchange(StartSupreTime, false)) startSequence(IsSupreTime());
    ef_supre->show();
    game().bgUnit->StartSupreEf = true;
    // This may end the super. The rest of the branch still runs, and the effects are put away on
    // the next call.
    SkillPoint_end(*this);
    protectFor(1);
    if (std::exchange(canSupEf_SpBar, false)) showOnly(hud().superGlows, levels[Upgrade::Sp]);
    return;
  }
  // The exchange finds false only on the first frame after a super, and sets the flag ready for
  // the next one.
  if (!std::exchange(canSupEf_SpBar, true)) {
    for (const ObjectRef& glow : hud().superGlows) setShown(glow, false);
    Ef_tavo_SupOver(*this);
  }
  if (!std::exchange(StartSupreTime, true)) {
    ef_supre->hide();
    game().bgUnit->StartSupreEf = false;
  }
}

}  // namespace lark
