/*
 * Gives menu and battle buttons the focus and switches groups of them on and off. `describe`
 * publishes each button and operation by name; the stage, upgrade and slot buttons are published
 * in loops, with the index bound to one shared focus method. The small components at the end work
 * on their own: two focus their object's button, and one restores a lost focus.
 */
#include "frontend/button_on.h"

#include "frontend/interface_status.h"
#include "frontend/login.h"
#include "hero/player.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"

namespace lark {

namespace {

struct ButtonNames {
  const char* field;
  const char* operation;
};

// The position in this table is the index into `upgradeButtons`, so the order must match that
// array and the table must not outgrow it.
constexpr ButtonNames kUpgradeButtons[] = {
    {"LVUP_b01_hp", "LVUP_B01_hp"},       {"LVUP_b02_sp", "LVUP_B02_sp"},       {"LVUP_b03_ski01", "LVUP_B03_ski01"},
    {"LVUP_b04_ski02", "LVUP_B04_ski02"}, {"LVUP_b05_ski03", "LVUP_B05_ski03"}, {"LVUP_b06_ski04", "LVUP_B06_ski04"},
    {"LVUP_b07_bul01", "LVUP_B07_bul01"}, {"LVUP_b08_bul02", "LVUP_B08_bul02"}, {"LVUP_b09_bul03", "LVUP_B09_bul03"},
    {"LVUP_b10_bul04", "LVUP_B10_bul04"},
};

// Tied to `slotButtons` by position in the same way.
constexpr ButtonNames kSlotButtons[] = {
    {"LvUp_Bullet01", "LVUP_Bullet01"},
    {"LvUp_Bullet02", "LVUP_Bullet02"},
    {"LvUp_Skill01", "LVUP_Skill01"},
    {"LvUp_Skill02", "LVUP_Skill02"},
};

// Debug switches. Wudi: invincible; youdi: not.
void TouchWudi() { heroine().HP = 9999; }
void TouchYoudi() { heroine().HP = 6; }

// The second time is for a button that was still disabled, or lost the focus to whatever opened its panel.
Sequence focusTwice(Ref<Button> button) {
  focusOn(button);
  co_await Wait{0.2};
  focusOn(button);
}

}  // namespace

void ButtonOn::describe(Schema& s) {
  FIELDS(s, StartGame, Login_Start, Login_OutGame, Login_DelSave, Login_DelSave_yes);
  METHODS(s, Button_StartGame, LOGIN_Start, LOGIN_OutGame, LOGIN_DelSave, LOGIN_DelSave_yes);

  // Stages 1 and 16 are both on page 1 of their tabs, but their names still differ, because the
  // chapter and stage follow: 1_1 and 6_1.
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    s.field(stageName(numbered("Paga#_Lv", pageOfStage(stage)), stage), stageButtons[stage]);
    s.method(stageName(numbered("PAGE#_Lv", pageOfStage(stage)), stage), &ButtonOn::focusStage, stage);
  }
  FIELDS(s, Level_Back, Level_L, Level_R, Level_To_LevelUp, Level_SET, Level_LOKI, Level_JOY, Level_LvStart,
         Level_LvStart_back);
  METHODS(s, LEVEL_L, LEVEL_R, LEVEL_To_LevelUp, LEVEL_SET, LEVEL_LOKI, LEVEL_JOY, LEVEL_LvStart, Level_AllButton_No,
          Level_AllButton_Yes);

  for (int i = 0; i < std::ssize(kUpgradeButtons); ++i) {
    s.field(kUpgradeButtons[i].field, upgradeButtons[i]);
    s.method(kUpgradeButtons[i].operation, &ButtonOn::focusUpgrade, i);
  }
  for (int i = 0; i < std::ssize(kSlotButtons); ++i) {
    s.field(kSlotButtons[i].field, slotButtons[i]);
    s.method(kSlotButtons[i].operation, &ButtonOn::focusSlot, i);
  }
  FIELDS(s, LevelUp_Back, LevelUp_To_Level);
  METHODS(s, LEVELUP_To_Level, LvUpButtonNo, LvUpButtonNo2, LvUpButtonYes);

  FIELDS(s, Push_Tolevel, Push_continue, PanelPause_Joy, GameOver_Tolevel, Ingame_Super, Ingame_Atk01, Ingame_Atk02,
         Ingame_Ski01, Ingame_Ski02, Ingame_Qiehuan);
  METHODS(s, PUSH_Tolevel, PUSH_continue, PANELPAUSE_Joy, GAMEOVER_Tolevel, IngameAllButton_No, IngameAllButton_Yes);
  s.method("TouchWudi", TouchWudi);
  s.method("TouchYoudi", TouchYoudi);
}

// Only the controller's cancel closes the mode choice: there the Escape key does nothing.
void ButtonOn::onFrame(float /*dt*/) {
  // The layer is tested first, so in any other layer the press is not consumed here.
  if (menuLayer() == UiStatus::ModeSelection && input().consumeButtons("Cancel")) Login::_login->CloseModeSelection();
}

void ButtonOn::focusStage(int stage) {
  // The check comes before the lookup because `PerStage` throws on an id outside 1 to 24, and the
  // rival's 101 is one.
  if (isStoryStage(stage)) focusOn(stageButtons[stage]);
  if (stage == kRivalStage) LEVEL_LOKI();
}

void ButtonOn::LvUpButtonNo() {
  enableShopList(false);
  // This is the difference from `LvUpButtonNo2`, which leaves the slot buttons as they are.
  enableButtons(slotButtons, false);
}

void ButtonOn::LvUpButtonYes() {
  enableShopList(true);
  enableButtons(slotButtons, true);
}

void ButtonOn::enableLevelSelect(bool on) {
  // The array begins with stage 1, so this covers stages 1 to 15, the first tab; the buttons of
  // later stages are not touched.
  enableButtons({stageButtons.begin(), kFirstEndingStage}, on);
  // The temporary array lives until the call returns, which is long enough for the span that views
  // it.
  enableButtons(std::array{Level_SET, Level_To_LevelUp, Level_Back, Level_L, Level_R}, on);
}

void ButtonOn::enableShopList(bool on) {
  enableButtons(upgradeButtons, on);
  enableButtons(std::array{LevelUp_To_Level, LevelUp_Back}, on);
}

void ButtonOn::enableBattleButtons(bool on) {
  enableButtons(std::array{Ingame_Super, Ingame_Atk01, Ingame_Atk02, Ingame_Qiehuan, Ingame_Ski01, Ingame_Ski02}, on);
}

// Runs at each enable, so a panel that is reopened gets its focus again.
void ButtonOn_me::onEnable() { startSequence(focusTwice(object().get<Button>())); }

void UIButton_On::onStart() { focusOn(object().get<Button>()); }

void UIManager::describe(Schema& s) { FIELDS(s, currentObj); }

void UIManager::onFrame(float /*dt*/) {
  // Noting the selection every frame means that `currentObj` holds the latest button when the
  // focus is lost. Until something has been selected it may be empty, and `focusOn` then does
  // nothing.
  if (const Ref<Button> selected = focus().selected()) {
    currentObj = selected;
  } else {
    focusOn(currentObj);
  }
}

}  // namespace lark
