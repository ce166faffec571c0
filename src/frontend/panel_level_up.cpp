#include "frontend/panel_level_up.h"

#include "core/game.h"
#include "frontend/interface_status.h"
#include "platform/script.h"

namespace lark {

void PanelLevelUp::describe(Schema& s) { METHODS(s, Button_SetActive, TipsOn); }

void PanelLevelUp::onFrame(float /*dt*/) {
  game().LoadLvUpNum = true;
  if (takeCancel(UiStatus::LevelUp)) game().LEVELUP_to_LEVEL_PLANE();
}

}  // namespace lark
