/*
 * Shows that something was hit, by a floating label, a white flash or a flag that blocks further
 * hits for a while. Both hit labels go through floatLabel, which picks the language, places the
 * label and limits its life.
 */
#include "core/hit_feedback.h"

#include "core/game.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kLabelSeconds = 0.6f;

}  // namespace

Vec3 uiPoint(Vec3 world) {
  // Screen coordinates link the two cameras; z is then dropped to put the point at depth 0.
  const Vec3 point = uiCamera().screenToWorld(mainCamera().worldToScreen(world));
  return {point.x, point.y, 0};
}

Object& floatLabel(ObjectRef label, ObjectRef chineseLabel, Vec3 over, float seconds) {
  Object& shown = spawnUnder(game().LanguageNum == UILanguage::zh_CN ? chineseLabel : label, game().UiHit);
  // One number serves both axes, so labels scatter along a diagonal: 0.3 moves one right and up
  // alike.
  const float scatter = randomFloat(-0.5f, 0.5f);
  shown.setPosition(uiPoint(over) + Vec3{scatter, scatter, 0});
  despawnAfter(shown, seconds);
  return shown;
}

void floatHitLabel(Vec3 over) { floatLabel(game().UI_Hit01, game().UI_Hit01_china, over, kLabelSeconds); }

void floatSkillHitLabel(Vec3 over) {
  Object& label = floatLabel(game().UI_Hit_Skill01_Player, game().UI_Hit_Skill01_Player_china, over, kLabelSeconds);
  label.setRotation(turnAboutZ(randomFloat(-15, 15)));
}

Sequence White(Object& struck, float seconds) {
  auto* look = struck.find<Sprite>();
  if (!look) co_return;
  look->flash = 0.8f;
  co_await Wait{seconds};
  look->flash = 0;
}

Sequence lockFor(bool& canHit, float seconds) {
  canHit = false;
  co_await Wait{seconds};
  canHit = true;
}

}  // namespace lark
