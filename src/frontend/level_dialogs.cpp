/*
 * Runs the panels over the level select. The start confirmation and the settings panel claim a
 * menu layer when enabled and poll for its Cancel in each frame. The controls help sets its layer
 * by hand in OpenJoy and gives it back in CloseJoy, while the challenge panel leaves the layer
 * alone.
 */
#include "frontend/level_dialogs.h"

#include <utility>

#include "core/game.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/language.h"
#include "frontend/level_morvane.h"
#include "frontend/set.h"
#include "platform/script.h"

namespace lark {

// --- The start confirmation

void Level_StariPanel::describe(Schema& s) {
  for (int stage = 1; stage <= kStoryStages; ++stage) s.field(stageName("Lv", stage), stageNames[stage]);
  FIELDS(s, LvEH_Loki, LevelName, wz, a, start);
}

void Level_StariPanel::onEnable() {
  start = true;
  setMenuLayer(UiStatus::Level_StartBattle);
}

void Level_StariPanel::onFrame(float /*dt*/) {
  if (!takeCancel(UiStatus::Level_StartBattle)) return;
  game().LvStartNo();
  game().LvStartNo_One();
}

// By now the registry has taken the choice that opened the panel.
void Level_StariPanel::onAfterFrame(float /*dt*/) {
  // onEnable arms this flag, so the name is built once for each appearance of the panel.
  if (!std::exchange(start, false)) return;
  // The old copy goes first, even if no new name is found, so names never pile up or go stale.
  if (a) a->destroy();
  // Only story stages index stageNames; any other stage takes LvEH_Loki.
  const Ref<Language> name = isStoryStage(currentStage()) ? stageNames[currentStage()] : LvEH_Loki;
  wz = name ? variantFor(name->variants, game().LanguageNum) : ObjectRef();
  if (!wz) return;
  a = instantiate(wz, LevelName);
  a->setLocalPosition({0, 0, 0});
  a->setLocalScale({1.5f, 1.5f, 1});
  a->show();
}

// --- Controls and settings

void Level_JOY::describe(Schema& s) {
  FIELDS(s, Joy_P);
  METHODS(s, OpenJoy, OpenSetKey, CloseJoy);
}

void Level_JOY::OpenJoy() {
  // The touch path leaves the menu layer as it is.
  if (isTouchEdition(game().gametype)) {
    OpenSetKey();
  } else {
    Joy_P->show();
    setMenuLayer(UiStatus::Level_Joy);
  }
}

void Level_JOY::OpenSetKey() { game().PanelSetKey->show(); }

void Level_JOY::CloseJoy() {
  Joy_P->hide();
  buttonOn().LEVEL_JOY();
  setMenuLayer(UiStatus::Level);
}

void LevelSet::describe(Schema& s) { FIELDS(s, set); }

void LevelSet::onEnable() { setMenuLayer(UiStatus::Level_Set); }

void LevelSet::onFrame(float /*dt*/) {
  if (takeCancel(UiStatus::Level_Set)) set->CloseSetPlane();
}

// --- Challenges

void PanelChallenge_Open::describe(Schema& s) {
  FIELDS(s, panelC, IsOpen);
  METHODS(s, TouchButton, Close);
}

void PanelChallenge_Open::TouchButton() {
  IsOpen = !IsOpen;
  panelC->setActive(IsOpen);
}

void PanelChallenge_Open::Close() {
  // Kept in step with the panel, so the next TouchButton opens it again.
  IsOpen = false;
  panelC->hide();
}

}  // namespace lark
