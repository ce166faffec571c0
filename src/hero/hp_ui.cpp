#include "hero/hp_ui.h"

#include <cmath>

#include "core/widgets.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

constexpr int kHeartsAtFirst = 2;

void showFirst(std::span<const ObjectRef> widgets, int count) {
  for (int i = 0; i < std::ssize(widgets); ++i) setShown(widgets[i], i < count);
}

}  // namespace

void HPUI::describe(Schema& s) {
  s.family("hp#", hearts);
  s.family("hpbg#", frames);
  FIELDS(s, CanHp, CanHpMax);
  METHODS(s, Hp, HpMax);
}

void HPUI::onFrame(float /*dt*/) {
  if (CanHp) Hp();
  if (CanHpMax) HpMax();
}

// Part of a heart counts as a whole one: she is alive for as long as any shows.
void HPUI::Hp() {
  CanHp = false;
  showFirst(hearts, static_cast<int>(std::ceil(heroine().HP)));
}

void HPUI::HpMax() {
  CanHpMax = false;
  showFirst(frames, kHeartsAtFirst + heroine().levels[Upgrade::Hp]);
}

void BloodImage::describe(Schema& s) {
  Image::describe(s);
  FIELDS(s, _BloodSlider);
}

void BloodImage::onAfterFrame(float /*dt*/) {
  const Object* parent = object().parent();
  if (!_BloodSlider && parent && parent->parent()) _BloodSlider = parent->parent()->find<Slider>();
  if (!_BloodSlider) return;
  cropOrigin = Vec2{0};
  cropSize = {_BloodSlider->value, 1};
}

}  // namespace lark
