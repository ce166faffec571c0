/*
 * Hands the registry the component types of the title, the level select, the settings, the pause
 * panel and the upgrade shop. Plain ones go through COMPONENTS in lists, the cut scenes through
 * addCutScenes, and the two from the mascot header through add with an explicit name.
 */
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
  COMPONENTS(registry, InterfaceStatus, LevelMorvane, ButtonOn, ButtonOn_me, UIButton_On, UIManager, Language,
             LanguageButton, Login, Gametype_Advice, Banshu_Age8, FirstStart, BgTeaching);
  addCutScenes(registry);
  registry.add<Ui_Xiaoyouzi>("Ui_Xiaoyouzi");
  // The extra types are bases of GensuiShouzhi: it derives from Touchable, and its describe starts
  // with Graphic::describe.
  registry.add<GensuiShouzhi, Touchable, Graphic>("GensuiShouzhi");
  COMPONENTS(registry, PanelLevel, LvAniImage, Button_chapter, Level_Chapter, Level_EnemyHeroButton, Level_StariPanel,
             Level_JOY, LevelSet, PanelChallenge, PanelChallenge_Open, Set, SetSound, SetScreen, SetKey_phone,
             Set_Difficulty, TouchMode, PanelPause, PanelLevelUp, PanelLevelUp_BAndS_button, PanelLevelUp_Sure,
             PanelLevelUp_Sure_p);
}

}  // namespace lark
