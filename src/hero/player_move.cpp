#include <algorithm>

#include "core/camera_shake.h"
#include "core/game.h"
#include "hero/flight.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/script.h"
#include "platform/system/screen.h"

namespace lark {
namespace {

struct ZoneRow {
  Framing framing;
  float dropWhenRunning;  // How far below the zone she may fall.
};

// In the order of `Player::zones`.
constexpr ZoneRow kZoneRows[] = {{Framing::Close, 3}, {Framing::Boss, 3}, {Framing::Stage, 3}, {Framing::Wide, 0}};

constexpr float kWindDrift = 0.03f;  // In a step.
// In the order of `FengType`.
constexpr Vec2 kWindDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// Placing her where she already is would stop her being drawn smoothly between two steps.
void keepInZone(Player& player) {
  const Vec3 position = player.object().position();
  const Vec3 inside = withinZone(player, position);
  if (inside != position) player.object().setPosition(inside);
}

// `speed` is the distance of one step. Stopping at the zone's edge here lets her slide along it without a shudder.
void steer(Player& player, Vec2 stick) {
  const Vec2 move = stick * player.speed + windDrift(player);
  player.rigibody->moveTo(withinZone(player, player.object().position() + Vec3{move, 0}));
}

void showHeading(Player& player) {
  const float touch = input().touchAxis("Horizontal"), keys = input().axis("Horizontal");
  const bool forward = !player.death && (touch > 0 || keys > 0);
  const bool back = !player.death && !forward && (touch < 0 || keys < 0);
  for (const Ref<Animator>& animator : {player.ani, player.wings}) {
    animator->setBool("Fly_f_Bool", forward);
    animator->setBool("Fly_b_Bool", back);
    animator->setBool("Fly_Bool", !forward && !back);
  }
}

// A runner falls and stands on the ground; a flier passes through it.
void setRunning(Player& player, bool running) {
  player.IsRunPlay = running;
  player.IsFlyPlay = !running;
  player.rigibody->kinematic = !running;
  player.object().get<CapsuleCollider>().trigger = !running;
}

}  // namespace

// --- Flying

Vec2 windDrift(const Player& player) {
  const auto wind = std::ranges::find(player.InFeng, true);
  return wind == player.InFeng.end() ? Vec2{0} : kWindDirections[wind - player.InFeng.begin()] * kWindDrift;
}

Vec3 withinZone(const Player& player, Vec3 point) {
  const auto row = std::ranges::find(kZoneRows, CameraShake::_cameraShake->camnumber, &ZoneRow::framing);
  if (row == std::end(kZoneRows)) return point;
  const Player::Zone& zone = player.zones[row - kZoneRows];
  const float aspect = screen().aspect();
  const float bottom = zone.ymin - (player.IsRunPlay ? row->dropWhenRunning : 0);
  return {std::clamp(point.x, zone.xmin * aspect, zone.xmax * aspect), std::clamp(point.y, bottom, zone.ymax),
          kPlayDepth};
}

void Player::onStep(float /*dt*/) {
  if (!isInControl()) return;
  if (isTouchEdition(game().gametype)) {
    FlyPlayMoveTouch();
  } else {
    FlyPlayMove();
  }
}

void Player::FlyPlayMove() { steer(*this, {input().axis("Move Horizontal"), input().axis("Move Vertical")}); }

// A tablet may have a controller or a keyboard too, and its buttons already fire and cast.
void Player::FlyPlayMoveTouch() {
  const Vec2 touch{input().touchAxis("Horizontal"), input().touchAxis("Vertical")};
  const Vec2 mapped{input().axis("Move Horizontal"), input().axis("Move Vertical")};
  steer(*this, glm::clamp(touch + mapped, Vec2{-1}, Vec2{1}));
}

void Player::FlyPlay() {
  setRunning(*this, false);
  fireTimer += frameTime();
  fireTimer2 += frameTime();
  if (game().TimeStart) keepUpSuper();
  if (isInControl()) {
    readActions();
    keepInZone(*this);
  }
  if (game().BOSSDEAD_Win_ing && input().consume("Ok")) game().INGAME_Level();
  showHeading(*this);
}

// --- Running

void Player::RunPlay() {
  setRunning(*this, true);
  if (death) return;
  fireTimer += frameTime();
  if (input().mousePressed(MouseButton::Right)) YouJian();
  const float stick = input().touchAxis("Horizontal") + input().axis("Horizontal");
  if (stick != 0) object().moveBy({stick * frameTime() * speed, 0, 0});
  keepInZone(*this);
}

void Player::YouJian() {
  if (isAirborne()) instantiate(effect_jump, object());
  if (jumpFromRun() || !isAirborne()) return;
  const float draw = randomFloat(1, 3);
  if (draw < 1.8f) {
    roll(input().keyHeld("A") ? "Jump_roll_b" : "Jump_roll");
  } else {
    roll(draw < 2.4f ? "Jump_roll2" : "Jump_roll3");
  }
}

bool Player::jumpFromRun() {
  if (ani->state() != "run") return false;
  rigibody->launch({0, forcerun});
  Jump_up();
  return true;
}

void Player::roll(const char* trigger) {
  pose(trigger);
  rigibody->launch({0, force});
}

void Player::land(const char* trigger) {
  pose(trigger);
  rigibody->kinematic = false;
  IsJump_up = isJump_down = false;
}

void Player::Jump_up() {
  pose("Jump_up");
  rigibody->kinematic = false;
  IsJump_up = true;
}

void Player::Jump_down() {
  pose("Jump_dowm");
  rigibody->kinematic = false;
  isJump_down = true;
}

}  // namespace lark
