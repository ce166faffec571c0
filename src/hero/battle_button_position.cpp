#include "hero/battle_button_position.h"

#include <algorithm>

#include "core/game.h"
#include "core/widgets.h"
#include "onemode/one_select.h"
#include "platform/script.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

bool areRouteDoorsOpen() {
  const Ref<OneSelsctLevel>& doors = OneSelsctLevel::_oneselectlevel;
  return doors && std::ranges::any_of(doors->doors, [](const ObjectRef& door) { return door && door->isActive(); });
}

}  // namespace

void BattleButtonPosition::describe(Schema& s) {
  // The main weapon's trigger and its changer, the second weapon, the two skill slots.
  for (int button = 0; const std::string name : {"Bul01", "Bul01_2", "Bul02", "Ski01", "Ski02"}) {
    s.field(name, buttons_[button]);
    s.field("PcPos_" + name, keyLayout_[button].position);
    s.field("PcScale_" + name, keyLayout_[button].scale);
    for (int layout = 0; const std::string infix : {"_", "1_", "2_"}) {
      Place& place = touchLayouts_[layout++][button];
      s.field("PhonePos" + infix + name, place.position);
      s.field("PhoneScale" + infix + name, place.scale);
    }
    ++button;
  }
  METHODS(s, UpdateBtns);
}

void BattleButtonPosition::onEnable() {
  _BattleButtonPosition = this;
  UpdateBtns();
}

// The run's doors stand in a column on the right, where a thumb's buttons are, so these make way while she chooses.
void BattleButtonPosition::onFrame(float /*dt*/) {
  if (!isTouchEdition(game().gametype)) return;
  const bool choosing = areRouteDoorsOpen();
  for (const ObjectRef& button : buttons_) setShown(button, !choosing);
}

void BattleButtonPosition::UpdateBtns() {
  const int chosen = game().SetKeyNum;
  if (chosen < 0 || chosen >= kTouchLayoutCount) return;
  const bool touch = isTouchEdition(game().gametype);

  Rect& box = object().get<Rect>();
  box.anchor = {touch ? 1 : 0, 0.5f};
  box.size = Vec2{0};
  box.layOut();

  const Layout& layout = touch ? touchLayouts_[chosen] : keyLayout_;
  for (int i = 0; i < kButtonCount; ++i) {
    buttons_[i]->setLocalPosition({layout[i].position, 0});
    buttons_[i]->setLocalScale(Vec3{layout[i].scale});
  }
}

}  // namespace lark
