/*
 * Counts down to the first tip and shows the others as their conditions are met. The tip about the
 * super sets `FirstTeachNum` and saves it, and from then on the function returns at its first
 * line.
 */
#include "stage/tutorial.h"

#include <utility>

#include "core/game.h"
#include "core/save_data.h"
#include "hero/panel_teach.h"
#include "hero/player.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"

namespace lark {
namespace {

constexpr int kControlsTip = 1, kSuperTip = 2, kTeachingMonsterTip = 3;
constexpr int kPointsForTheSuper = 10;

void showTip(int number) { game().PanelTeach->get<PanelTeach>().showTip(number); }

}  // namespace

void runTutorial(BGUnit& director) {
  if (game().FirstTeachNum != 0) return;
  // This stands above the check below, so the time also runs behind the loading screen.
  director.teachStartTime -= frameTime();
  // A tip stops the clock. Behind the loading screen nobody could close it.
  if (game().status != Game::GAME_STATUS::InGame || game().PanelLoading->isActive()) return;

  // `teachStart` is cleared only once the time is up, which makes this tip show once.
  if (director.teachStartTime <= 0 && std::exchange(director.teachStart, false)) showTip(kControlsTip);
  if (game().groupUnit->TeachStart) showTip(kTeachingMonsterTip);
  if (heroine().SkillPoint >= kPointsForTheSuper) {
    showTip(kSuperTip);
    game().FirstTeachNum = 1;
    SaveData::set(SaveKey::FirstTeachNum, game().FirstTeachNum);
    SaveData::Save();
  }
}

}  // namespace lark
