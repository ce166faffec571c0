/*
 * Enters the hero's component types in the registry that the caller passes in, each under a name.
 * Most go through one COMPONENTS list; those that need further template arguments or a separate
 * call are added singly.
 */
#include "hero/components.h"

#include "hero/auto_fire.h"
#include "hero/battle_button_position.h"
#include "hero/be_careful.h"
#include "hero/edition_only.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "hero/hp_ui.h"
#include "hero/hud_widgets.h"
#include "hero/in_game.h"
#include "hero/launcher_player.h"
#include "hero/panel_teach.h"
#include "hero/panel_win.h"
#include "hero/pattern_run.h"
#include "hero/pet.h"
#include "hero/player.h"
#include "hero/porp.h"
#include "hero/porp_displays.h"
#include "hero/skill_orb.h"
#include "hero/skill_point_ui.h"
#include "hero/slot_buttons.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addHeroComponents(ComponentRegistry& registry) {
  // Player is added together with Unit, and PatternRun in turn with Player.
  registry.add<Player, Unit>("Player");
  registry.add<PatternRun, Player>("PatternRun");
  // AutoSwitch is left out because its setFiring is pure virtual, so no object of it can be made;
  // its two subclasses are listed instead.
  COMPONENTS(registry, Pet, PetDef, Porp, Porp_Effect_Fly, Porp_run, Prop_A_a, Prop_BulletRandom, Effect_UiSkillpoint,
             Effect_UiSkillpoint2_ef, Launcher_Player, Element, Element_Monster, InGame, HPUI, SkillPointUI, AutoFire,
             Autojinzhan, Button_bullet, Button_Skill, BattleButtonPosition, EditionOnly, BeCareful, JoyTips,
             ControlHint, ButtonOnlyOne, PanelTeach);
  registry.add<BloodImage, Image, Graphic>("BloodImage");
  registry.add<PanelWin>("PanelWin");
}

}  // namespace lark
