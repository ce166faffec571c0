#pragma once

#include "platform/assets/asset_names.h"
#include "platform/scene/bindings.h"
#include "platform/ui/touchable.h"

namespace lark {

// Works while its object is active, it is enabled and it is interactable. Only the last of these changes its look.
class Button : public Touchable {
 public:
  bool interactable = true;
  // Off for the buttons of a HUD, where the keys belong to the game.
  bool focusable = true;
  // An input action that clicks it from wherever the focus is, as long as the focus could reach it.
  std::string shortcut;
  // A press is always followed by a release, even if the button is switched off while held. A click comes last.
  Bindings onPress, onRelease, onClick;
  SoundName clickSound, focusSound, refuseSound;

  // Drawn round the button while it has the focus, `focusMargin` larger on every side.
  PictureName focusRing;
  float focusBorder = 52, focusMargin = 14;
  Color unavailableColor{0.66f, 0.63f, 0.72f, 1};
  // Scales how much it swells and squashes; 0 keeps it still.
  float bounce = 1;

  bool isUsable() const { return isRunning() && interactable; }
  bool isHeld() const { return held_; }
  // Gives it the focus, now or as soon as it can be reached.
  void select();
  // A whole press, release and click, if it is usable.
  void click();

  void describe(Schema& s) override;
  void onAfterFrame(float dt) override;
  void onDisable() override;
  void draw(Painter& painter) const override;
  Color shade() const override;

  bool onPointerDown(Vec2 point) override;
  void onPointerMove(Vec2 point) override;
  void onPointerUp(Vec2 point) override;
  void onPointerLost() override { release(); }

 private:
  void press();
  void release();
  void finishClick();
  bool hasFocus() const;
  bool isHighlighted() const;
  void swellTo(float swell);

  bool held_ = false;
  // The pointer that holds it is still near enough for a click.
  bool armed_ = false;
  float swell_ = 0, swellSpeed_ = 0;
  Vec3 restingScale_{1}, swollenScale_{1};
};

}  // namespace lark
