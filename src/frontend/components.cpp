#include "frontend/components.h"

#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/language.h"
#include "frontend/level_dialogs.h"
#include "frontend/level_morvane.h"
#include "frontend/level_select.h"
#include "frontend/login.h"
#include "frontend/mascot.h"
#include "frontend/panel_level_up.h"
#include "frontend/panel_level_up_sure.h"
#include "frontend/panel_pause.h"
#include "frontend/set.h"
#include "frontend/settings.h"
#include "frontend/story/cut_scenes.h"
#include "frontend/story/opening.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addFrontendComponents(ComponentRegistry& registry) {
  registry.add<InterfaceStatus>("InterfaceStatus");
  registry.add<LevelMorvane>("LevelMorvane");
  registry.add<ButtonOn>("ButtonOn");
  registry.add<ButtonOn_me>("ButtonOn_me");
  registry.add<UIButton_On>("UIButton_On");
  registry.add<UIManager>("UIManager");
  registry.add<Language>("Language");
  registry.add<LanguageButton>("LanguageButton");
  registry.add<Login>("Login");
  registry.add<Gametype_Advice>("Gametype_Advice");
  registry.add<Banshu_Age8>("Banshu_Age8");
  registry.add<FirstStart>("FirstStart");
  registry.add<BgTeaching>("BgTeaching");
  addCutScenes(registry);
  registry.add<Ui_Xiaoyouzi>("Ui_Xiaoyouzi");
  registry.add<GensuiShouzhi, Touchable, Graphic>("GensuiShouzhi");
  registry.add<PanelLevel>("PanelLevel");
  registry.add<LvAniImage>("LvAniImage");
  registry.add<Button_chapter>("Button_chapter");
  registry.add<Level_Chapter>("Level_Chapter");
  registry.add<Level_EnemyHeroButton>("Level_EnemyHeroButton");
  registry.add<Level_StariPanel>("Level_StariPanel");
  registry.add<Level_JOY>("Level_JOY");
  registry.add<LevelSet>("LevelSet");
  registry.add<PanelChallenge>("PanelChallenge");
  registry.add<PanelChallenge_Open>("PanelChallenge_Open");
  registry.add<Set>("Set");
  registry.add<SetSound>("SetSound");
  registry.add<SetScreen>("SetScreen");
  registry.add<SetKey_phone>("SetKey_phone");
  registry.add<Set_Difficulty>("Set_Difficulty");
  registry.add<TouchMode>("TouchMode");
  registry.add<PanelPause>("PanelPause");
  registry.add<PanelLevelUp>("PanelLevelUp");
  registry.add<PanelLevelUp_BAndS_button>("PanelLevelUp_BAndS_button");
  registry.add<PanelLevelUp_Sure>("PanelLevelUp_Sure");
  registry.add<PanelLevelUp_Sure_p>("PanelLevelUp_Sure_p");
}

}  // namespace lark
