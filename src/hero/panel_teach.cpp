#include "hero/panel_teach.h"

#include "core/game.h"
#include "core/widgets.h"
#include "platform/input/input.h"
#include "platform/script.h"

namespace lark {

void PanelTeach::describe(Schema& s) {
  s.family("T##", tips);
  FIELDS(s, T01start, T02start, T03start);
  METHODS(s, showTip);
}

void PanelTeach::showTip(int number) {
  object().show();
  showOnly(tips, number - 1);
  T01start = number == 1;
  T02start = number == 2;
  T03start = number == 3;
  setTimeScale(0);
}

// A held key will do, but a controller's button must be pressed afresh: its "Ok" is also the trigger.
void PanelTeach::onFrame(float /*dt*/) {
  const bool confirmed = input().keyHeld("Return") || input().pressed("Ok");
  if (T01start && confirmed) game().teachbutton01();
  if (T02start && (input().keyHeld("Q") || input().pressed("Super"))) game().teachbutton02();
  if (T03start && confirmed) game().teachbutton03();
}

}  // namespace lark
