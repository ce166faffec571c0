#include "frontend/panel_pause.h"

#include "core/game.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "platform/script.h"

namespace lark {

void PanelPause::describe(Schema& s) {
  FIELDS(s, Joy, Sound);
  METHODS(s, TouchJoyButton, OpenSetKey, TouchSoundButton, CloseJoy, CloseSound);
}

void PanelPause::onEnable() {
  Joy->hide();
  Sound->hide();
}

// That page is no child of this panel, and would be left lying over the battle.
void PanelPause::onDisable() {
  if (Game::_game) setShown(game().PanelSetKey, false);
}

void PanelPause::TouchJoyButton() { isTouchEdition(game().gametype) ? OpenSetKey() : Joy->show(); }

void PanelPause::OpenSetKey() { game().PanelSetKey->show(); }

void PanelPause::TouchSoundButton() { Sound->show(); }

void PanelPause::CloseJoy() {
  buttonOn().PANELPAUSE_Joy();
  Joy->hide();
}

void PanelPause::CloseSound() {
  buttonOn().PANELPAUSE_Joy();
  Sound->hide();
}

}  // namespace lark
