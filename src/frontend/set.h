#pragma once

#include "frontend/language.h"

namespace lark {

// Opens and closes the settings panel, and serves its language buttons.
class Set : public Component {
 public:
  ObjectRef SetPlane;
  LanguageVariants variants;

  void TouchSetButton();
  void CloseSetPlane();
  // Opens the player's account with the publisher.
  void TouchVelmoButton();
  // Goes back to the title, so that every panel is shown afresh in that language.
  void changeLanguage(UILanguage language);

  void describe(Schema& s) override;
  void onAfterFrame(float dt) override;
};

}  // namespace lark
