#include "hero/porp.h"

#include "hero/player.h"
#include "monsters/testing.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kPullSpeed = 4;
constexpr float kSecondsOffScreen = 2;

}  // namespace

void Porp::describe(Schema& s) {
  FIELDS(s, side_porp, Score, side_porprun, porprun_speed, test, OutCamDel, DeadEffect, baba);
}

Object& Porp::whole() const { return baba ? *baba : object(); }

void Porp::onFrame(float dt) {
  if (side_porprun == SIDE_PORPRUN::PORPRUN) object().moveBy({-porprun_speed * dt, 0, 0});
  if (test && test->IsHero) {
    object().setPosition(moveToward(object().position(), heroine().object().position(), kPullSpeed * dt));
  }
}

// One made beyond the edge would otherwise go 2 s later, however long it had been in view by then.
void Porp::onStep(float /*dt*/) {
  if (!OutCamDel) return;
  if (isOnScreen(object().position())) {
    seen_ = true;
  } else if (seen_) {
    despawnAfter(whole(), kSecondsOffScreen);
  }
}

void Porp::onTriggerEnter(Collider& other) {
  if (!other.object().find<Player>()) return;
  if (DeadEffect) instantiate(DeadEffect).setPosition(object().position());
  whole().hide();
  whole().destroy();
}

}  // namespace lark
