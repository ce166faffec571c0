#include "hero/components.h"

#include "hero/auto_fire.h"
#include "hero/battle_button_position.h"
#include "hero/be_careful.h"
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
  registry.add<Player, Unit>("Player");
  registry.add<PatternRun, Player>("PatternRun");
  registry.add<Pet>("Pet");
  registry.add<PetDef>("PetDef");
  registry.add<Porp>("Porp");
  registry.add<Porp_Effect_Fly>("Porp_Effect_Fly");
  registry.add<Porp_run>("Porp_run");
  registry.add<Prop_A_a>("Prop_A_a");
  registry.add<Prop_BulletRandom>("Prop_BulletRandom");
  registry.add<Effect_UiSkillpoint>("Effect_UiSkillpoint");
  registry.add<Effect_UiSkillpoint2_ef>("Effect_UiSkillpoint2_ef");
  registry.add<Launcher_Player>("Launcher_Player");
  registry.add<Element>("Element");
  registry.add<Element_Monster>("Element_Monster");
  registry.add<InGame>("InGame");
  registry.add<HPUI>("HPUI");
  registry.add<SkillPointUI>("SkillPointUI");
  registry.add<AutoFire>("AutoFire");
  registry.add<Autojinzhan>("Autojinzhan");
  registry.add<Button_bullet>("Button_bullet");
  registry.add<Button_Skill>("Button_Skill");
  registry.add<BattleButtonPosition>("BattleButtonPosition");
  registry.add<EditionOnly>("EditionOnly");
  registry.add<BeCareful>("BeCareful");
  registry.add<JoyTips>("JoyTips");
  registry.add<ButtonOnlyOne>("ButtonOnlyOne");
  registry.add<PanelTeach>("PanelTeach");
  registry.add<BloodImage, Image, Graphic>("BloodImage");
  registry.add<PanelWin>("PanelWin");
}

}  // namespace lark
