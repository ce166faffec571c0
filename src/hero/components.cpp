#include "hero/components.h"

#include "hero/auto_fire.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "hero/hp_ui.h"
#include "hero/in_game.h"
#include "hero/panel_win.h"
#include "hero/player.h"
#include "hero/skill_point_ui.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addHeroComponents(ComponentRegistry& registry) {
  registry.add<Player, Unit>("Player");
  registry.add<Element>("Element");
  registry.add<Element_Monster>("Element_Monster");
  registry.add<InGame>("InGame");
  registry.add<HPUI>("HPUI");
  registry.add<SkillPointUI>("SkillPointUI");
  registry.add<AutoFire>("AutoFire");
  registry.add<PanelWin>("PanelWin");
}

}  // namespace lark
