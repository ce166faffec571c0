#pragma once

#include <optional>

#include "core/game.h"
#include "hero/player.h"
#include "platform/assets/templates.h"
#include "platform/input/input.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "stage/unit_manager.h"
#include "test_game.h"

namespace lark {

// One control, as a key and as a controller's button or stick.
struct Grip {
  const char* key;
  const char* control;
  float push = 1;
};

inline constexpr Grip kLeft{"A", "leftx", -1}, kRight{"D", "leftx"}, kUp{"W", "lefty", -1}, kDown{"S", "lefty"};
inline constexpr Grip kFire{"J", "a"}, kSecond{"K", "x"}, kProp{"H", "b"}, kChange{"L", "back"};
inline constexpr Grip kOk{"Return", "a"}, kPause{"Escape", "start"};

inline constexpr InputDevice kKeyboardAndController[] = {InputDevice::Keyboard, InputDevice::Controller};

// The heroine alone in the sky, with no upgrades and the protection of the start worn off.
class TestFlight : public TestGame {
 public:
  // A control held from the start is held through the loading screen.
  explicit TestFlight(InputDevice device = InputDevice::Keyboard, HeadlessOptions options = {},
                      std::optional<Grip> heldFromTheStart = {})
      : TestGame(withoutTutorial(std::move(options))), device_(device) {
    if (device == InputDevice::Controller) input().feed(ControllerPlugEvent{0, true});
    takeOff(heldFromTheStart);
  }

  void takeOff(std::optional<Grip> held = {}) {
    startEmptyStage(1);
    if (held) push(*held);
    wait(4.1);
    events.clear();
  }

  void push(Grip grip, bool down = true) {
    if (device_ == InputDevice::Keyboard) {
      input().feed(KeyEvent{grip.key, down});
    } else {
      input().feed(ControllerEvent{grip.control, down ? grip.push : 0});
    }
  }
  void holdFor(Grip grip, double time) {
    push(grip);
    wait(time);
    push(grip, false);
    frame();
  }
  void tap(Grip grip) { holdFor(grip, 0.05); }

  // Puts a small round object with these properties and components that far from her.
  static Object& place(const std::string& yaml, Vec2 offset = {0, 0}) {
    const Data entry = parseYaml("{CapsuleCollider: {radius: 0.2}, " + yaml + "}", "fixture");
    Object& placed = instantiate(*Templates::current().build("fixture", entry));
    placed.setPosition(position() + Vec3{offset, 0});
    return placed;
  }
  // Lets such an object touch her for a moment.
  void brush(const std::string& yaml) {
    const ObjectRef thing = place(yaml);
    wait(0.05);
    if (thing) thing->destroy();
    frame();
  }

  static Vec3 position() { return heroine().object().position(); }

 private:
  static HeadlessOptions withoutTutorial(HeadlessOptions options) {
    options.stored["FirstTeachNum"] = 1;
    return options;
  }

  InputDevice device_;
};

}  // namespace lark
