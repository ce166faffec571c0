/*
 * Runs the settings panel and its language buttons. TouchSetButton calls Level_AllButton_No, and
 * CloseSetPlane pairs it with Level_AllButton_Yes and sets the menu layer back to Level. The
 * account and language buttons leave through CloseSetPlane too.
 */
#include "frontend/set.h"

#include "core/game.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "platform/script.h"
#include "publisher/velmo_game_demo.h"

namespace lark {

void Set::describe(Schema& s) {
  FIELDS(s, SetPlane);
  s.family("L#", variants);
  METHODS(s, TouchSetButton, CloseSetPlane, TouchVelmoButton);
  for (int code = 1; code <= kLanguageCount; ++code) {
    s.method(numbered("IsLanguage_#", code), &Set::changeLanguage, static_cast<UILanguage>(code));
  }
}

// Done every frame, so a language changed elsewhere shows without a call.
void Set::onAfterFrame(float /*dt*/) { showVariant(variants, game().LanguageNum); }

void Set::TouchSetButton() {
  SetPlane->show();
  buttonOn().Level_AllButton_No();
}

void Set::CloseSetPlane() {
  SetPlane->hide();
  buttonOn().Level_AllButton_Yes();
  buttonOn().LEVEL_SET();
  setMenuLayer(UiStatus::Level);
}

void Set::TouchVelmoButton() {
  CloseSetPlane();
  VelmoGameDemo::VelmoGameDemo_->openUserCenter();
}

void Set::changeLanguage(UILanguage language) {
  chooseLanguage(language);
  CloseSetPlane();
  game().READY_PLANE();
}

}  // namespace lark
