#pragma once

#include "platform/ui/touchable.h"

namespace lark {

class Figure;

// Xiaoyouzi: Little Pomelo, who passes the time in a corner of the level select.
class Ui_Xiaoyouzi : public Component {
 public:
  Ref<Figure> Xiaoyouzi;
  int AniNum = 0;     // The last draw.
  bool start = true;  // The next performance is due.

  void describe(Schema& s) override;
  void onEnable() override { start = true; }
  void onFrame(float dt) override;

 private:
  enum class Mood { None, Awake, Asleep, Playful };

  Sequence perform();
  Sequence turnTo(Mood mood);
  Sequence once(const char* clip, float seconds);
  Sequence loop(const char* clip, float seconds);

  Mood mood_ = Mood::None;
};

// Gensui shouzhi: follows the finger. One finger drags its widget about inside `canvas`.
struct GensuiShouzhi : Touchable {
  ObjectRef canvas;
  Vec3 offet{0};  // From the finger to the widget.

  void describe(Schema& s) override;
  bool onPointerDown(Vec2 point) override;
  void onPointerMove(Vec2 point) override;
};

}  // namespace lark
