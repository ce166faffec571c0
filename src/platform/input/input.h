#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/input_map.h"
#include "platform/system/service.h"

namespace lark {

enum class InputDevice { Keyboard, Mouse, Touch, Controller };

// A finger, or the mouse while its left button is down. It is listed from the frame of its press to that of its
// release, which is never the same frame.
struct Pointer {
  static constexpr std::int64_t kMouse = -1;

  std::int64_t id;
  Vec2 position;
  bool pressed = false, released = false;
  // Its release is no click: the window lost the focus, or input was blocked.
  bool cancelled = false;
};

// What the player does in this frame. Actions and axes are those of "Settings/input"; an unknown name is a fault.
class Input : public Service<Input> {
 public:
  explicit Input(const Data& settings);

  bool pressed(std::string_view action) const;
  bool held(std::string_view action) const;
  bool released(std::string_view action) const;
  // Pressed, and then again and again while it is held, in real time. For moving through a menu.
  bool repeated(std::string_view action) const;
  // True if the action was pressed. Nobody else sees that press, nor that of the key or button behind it.
  bool consume(std::string_view action);
  // The same for the controller's buttons of the action alone: its keys are neither read nor used up.
  bool consumeButtons(std::string_view action);
  // From -1 to 1, right and up positive.
  float axis(std::string_view name) const;

  // What the on-screen stick gives for "Horizontal" and "Vertical".
  float touchAxis(std::string_view name) const;
  void setTouchAxis(std::string_view name, float value);

  bool keyPressed(std::string_view key) const { return pressed(keyControl(key)); }
  bool keyHeld(std::string_view key) const { return held(keyControl(key)); }
  bool keyReleased(std::string_view key) const { return released(keyControl(key)); }

  bool mousePressed(MouseButton button) const { return pressed(mouseControl(button)); }
  bool mouseHeld(MouseButton button) const { return held(mouseControl(button)); }
  bool mouseReleased(MouseButton button) const { return released(mouseControl(button)); }
  Vec2 mousePosition() const { return mousePosition_; }
  bool mouseMoved() const { return mouseMoved_; }

  std::span<const Pointer> pointers() const { return pointers_; }
  int touchCount() const;

  // Blocked input shows no press and nothing held. Releases still show, so that nothing is left switched on.
  void blockThisFrame();
  bool blocked() const { return blocked_; }

  int controllerCount() const { return static_cast<int>(controllers_.size()); }
  InputDevice lastDevice() const { return lastDevice_; }
  // For hints: "Enter" and "A". Empty if the action has none.
  std::string keyLabel(std::string_view action) const;
  std::string buttonLabel(std::string_view action) const;

  // Counts from the next frame. A tap too quick for one frame is spread over two, so that it is never lost.
  void feed(InputEvent event) { queue_.push_back(std::move(event)); }
  void beginFrame(float realSeconds);

 private:
  struct State {
    float value = 0;
    bool down = false, wasDown = false;
    bool consumed = false, repeats = false;
    float untilRepeat = 0;
  };
  // A controller's readings by the name of the control.
  using Readings = std::map<std::string, float, std::less<>>;

  State& state(Control control) { return states_[static_cast<std::size_t>(control)]; }
  const State& state(Control control) const { return states_[static_cast<std::size_t>(control)]; }
  bool pressed(Control control) const;
  bool held(Control control) const { return !blocked_ && state(control).down; }
  bool released(Control control) const { return state(control).wasDown && !state(control).down; }
  float strength(std::string_view action) const;

  // Each gives false for an event that has to wait for the next frame, because it would undo one of this frame.
  bool apply(const KeyEvent& event);
  bool apply(const MouseMoveEvent& event);
  bool apply(const MouseButtonEvent& event);
  bool apply(const FingerEvent& event);
  bool apply(const ControllerEvent& event);
  bool apply(const ControllerPlugEvent& event);
  bool apply(const FocusLostEvent& event);
  bool set(Control control, float value, InputDevice device);
  bool setPointer(std::int64_t id, FingerPhase phase, Vec2 position);
  bool mergeControllers();

  InputMap map_;
  std::deque<InputEvent> queue_;
  std::vector<State> states_;
  std::vector<Pointer> pointers_;
  std::map<int, Readings> controllers_;
  Readings touchAxes_;
  Vec2 mousePosition_{0, 0};
  bool mouseMoved_ = false, blocked_ = false;
  InputDevice lastDevice_ = InputDevice::Keyboard;
};

inline Input& input() { return Input::current(); }

}  // namespace lark
