/*
 * Turns looks at the scene into held keys. On a look, fly refreshes the sight, and decide works
 * out a route of two legs and a set of trigger keys; between looks fly only switches from the
 * first leg to the second. Every change of keys goes through holdOnly, which keeps held_ in step
 * with what the game was told. An open tip suspends the flying until it is closed.
 */
#include "playtest/pilot/pilot.h"

#include <algorithm>

#include "core/game.h"
#include "hero/flight.h"
#include "hero/in_game.h"
#include "hero/panel_teach.h"
#include "hero/player.h"
#include "platform/system/clock.h"
#include "playtest/headless_game.h"

namespace lark {
namespace {

constexpr int kStepsBetweenLooks = 5;
constexpr double kSecondsToReadATip = 0.5;

constexpr std::string_view kFireKey = "J", kMeleeKey = "K", kPropKey = "H", kSuperKey = "Q", kOkKey = "Return";
constexpr std::string_view kSkillKeys[] = {"U", "I", "O", "P"};
constexpr int kSkillsInTheStory = 2;

Flight flightOf(const Player& player, const Bounds& view) {
  const Bounds body = player.object().get<CapsuleCollider>().bounds();
  const auto corner = [&](Vec2 point) { return Vec2(withinZone(player, {point, kPlayDepth})); };
  return {.position = body.center(),
          .radius = body.size().y / 2,
          .stride = player.speed,
          .drift = windDrift(player),
          .zone = {corner(view.min), corner(view.max)}};
}

}  // namespace

Pilot::Pilot(HeadlessGame& game, Mode mode) : game_(game), mode_(mode), tactics_(game.options().seed) {}

bool Pilot::fly() {
  if (game().PanelTeach->isActive()) {
    closeTip();
    return false;
  }
  tipShownFor_ = 0;

  const std::uint64_t step = gameClock().stepNumber();
  // Compares blocks of five steps, not single steps, so a frame that skips some still gets its
  // look: from step 9 to step 12 the quotient goes from 1 to 2.
  const bool looks = step / kStepsBetweenLooks != lookStep_ / kStepsBetweenLooks;
  if (looks) {
    lookStep_ = step;
    sight_.look();
    decide();
  }

  // After a look at step 10, steps 10 to 12 fly the first leg, and 13 and 14 the second.
  const int leg = step - lookStep_ < RoutePlanner::kStepsInALeg ? 0 : 1;
  if (!looks && leg == leg_) return false;
  leg_ = leg;
  Keys keys = triggers_;
  if (const int x = route_[leg].x) keys.insert(x < 0 ? "A" : "D");
  if (const int y = route_[leg].y) keys.insert(y < 0 ? "S" : "W");
  holdOnly(keys);
  return looks;
}

void Pilot::decide() {
  // A trigger has to be pressed anew after a death, so she lets go of everything until she is back.
  route_ = {};
  triggers_.clear();
  if (mode_ == Mode::Idle || game().status != Game::GAME_STATUS::InGame || !heroine().isInControl()) return;

  const Flight flight = flightOf(heroine(), sight_.view());
  const Intent intent = tactics_.decide(flight, sight_);
  route_ = planner_.plan(flight, intent.goal, tells_.withThreats(sight_));

  // A change of screen can stop the gun under a held key.
  const bool jammed = held_.contains(kFireKey) && !hud().Bullet_Fireing;
  // Leaving the fire key out for one look makes holdOnly release it; held_ then lacks it, so the
  // next look can press it anew.
  if (intent.fire && !jammed) triggers_.insert(kFireKey);
  if (intent.melee) triggers_.insert(kMeleeKey);
  if (!intent.worthASkill) return;
  if (hud().Bullet_Prop_Number > 0) triggers_.insert(kPropKey);
  spendSkillPoints();
}

// On the super and on each skill in turn, so that all of them get played.
void Pilot::spendSkillPoints() {
  const Player& player = heroine();
  if (player.IsSupre) return;
  const int skills = game().Mode == GameMode::Run ? std::ssize(kSkillKeys) : kSkillsInTheStory;
  // Slot -1 is the super. With four skills, spendings 0 to 5 give the slots -1, 0, 1, 2, 3 and -1
  // again.
  const int slot = spendings_ % (skills + 1) - 1;
  const bool super = slot < 0;
  // With too few points the turn is kept, so she saves up for this one and doesn't skip to a
  // cheaper one.
  if (player.SkillPoint < (super ? InGame::kSuperThreshold : player.skillCosts.at(slot))) return;
  triggers_.insert(super ? kSuperKey : kSkillKeys[slot]);
  ++spendings_;
}

void Pilot::closeTip() {
  tipShownFor_ += gameClock().realDelta();
  if (tipShownFor_ < kSecondsToReadATip) return letGo();
  // Starting the count again makes the next frame let go, so a tip that stays open gets a fresh
  // press after another half second.
  tipShownFor_ = 0;
  holdOnly({game().PanelTeach->get<PanelTeach>().T02start ? kSuperKey : kOkKey});
}

void Pilot::holdOnly(const Keys& keys) {
  for (const std::string_view key : held_) {
    if (!keys.contains(key)) game_.release(key);
  }
  for (const std::string_view key : keys) {
    if (!held_.contains(key)) game_.hold(key);
  }
  held_ = keys;
}

}  // namespace lark
