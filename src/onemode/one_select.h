#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Image;

// The single-level run's routes: the farm, the river, the peaks, the bamboo gate and the foxfire street.
enum class L_SIDE { L_02, L_03, L_04, L_05, L_06 };

inline constexpr int kRouteCount = 5;

// The door to a route. She takes it by staying in its collider until its ring is full.
class OneSelect : public Component {
 public:
  ObjectRef Icon;
  ObjectRef Zhezhao;  // Mask: shown while she is inside.
  Ref<Image> Load;    // The ring. It is on the canvas, and keeps over the icon.
  L_SIDE L_side = L_SIDE::L_02;

  void IsSelect();
  void emptyRing();

  void describe(Schema& s) override;
  void onAfterFrame(float /*dt*/) override { IsSelect(); }
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

// Holds the doors, and knows which of them she has taken in this run.
struct OneSelsctLevel : Component {
  static inline Ref<OneSelsctLevel> _oneselectlevel;

  std::array<ObjectRef, kRouteCount> doors, rings;
  std::array<bool, kRouteCount> taken{};

  // Shows those on offer, in a column.
  void OpenOneLv();
  void CloseAll();
  void enter(L_SIDE route);

  void describe(Schema& s) override;
  void onLoad() override { _oneselectlevel = this; }
};

inline OneSelsctLevel& routeDoors() { return *OneSelsctLevel::_oneselectlevel; }

}  // namespace lark
