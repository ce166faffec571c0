/*
 * Translates SDL's events into the engine's own and queues them with input().feed(), so they take
 * effect at the next Input::beginFrame(). Positions become fractions of the window and then screen
 * positions with y pointing up. Controllers are kept open by SDL's instance id from their plugging
 * in until they are unplugged or this object is destroyed.
 */
#include "platform/input/devices.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/system/log.h"
#include "platform/system/screen.h"

namespace lark {
namespace {

// From fractions of the window, counted from its top left corner.
Vec2 toScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * screen().size(); }

void feedMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
  // SDL counts left, middle, right from 1, while MouseButton has Right before Middle, hence the
  // table: SDL's 2 is index 1, Middle. Side buttons are dropped.
  if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
  input().feed(MouseButtonEvent{kButtons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED,
                                toScreen(Vec2(event.x, event.y) / windowSize)});
}

void feedFinger(const SDL_TouchFingerEvent& event, FingerPhase phase) {
  // SDL already gives touches as fractions, so the window's size is not needed.
  input().feed(FingerEvent{event.fingerId, phase, toScreen({event.x, event.y})});
}

void feedController(int id, const char* control, float value) {
  // SDL has no name for a button or axis it doesn't know, and a std::string can't be made from
  // null.
  if (control) input().feed(ControllerEvent{control, value, id});
}

}  // namespace

Devices::Devices() {
  // Or each touch would also arrive as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Not fatal: the other devices work without it.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) < 0) trace(EventKind::log, "no controllers:", SDL_GetError());
}

Devices::~Devices() {
  // Controllers have to be closed while their subsystem is still running.
  for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::handle(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system's key repeat is dropped, because Input::repeated() keeps its own time.
      if (event.key.repeat) break;
      // Named by place, not by the layout's letter, to match what findKey() looks up.
      input().feed(KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEMOTION:
      input().feed(MouseMoveEvent{toScreen(Vec2(event.motion.x, event.motion.y) / windowSize)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: feedMouseButton(event.button, windowSize); break;
    case SDL_FINGERDOWN: feedFinger(event.tfinger, FingerPhase::Down); break;
    case SDL_FINGERMOTION: feedFinger(event.tfinger, FingerPhase::Move); break;
    case SDL_FINGERUP: feedFinger(event.tfinger, FingerPhase::Up); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      feedController(event.cbutton.which,
                     SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                     event.cbutton.state == SDL_PRESSED);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // An axis runs from -32768 to 32767, so its lowest value would come out slightly below -1.
      feedController(event.caxis.which,
                     SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis)),
                     std::max(-1.f, event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX}));
      break;
    // Here `which` is a device index, but in the removal and in the button and axis events it is
    // the instance id.
    case SDL_CONTROLLERDEVICEADDED: plugIn(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().feed(FocusLostEvent{});
      break;
  }
}

void Devices::plugIn(int deviceIndex) {
  const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A controller may be announced more than once, and each further opening would need a closing of
  // its own.
  if (controllers_.contains(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  // No plug event is fed, so Input doesn't count this controller.
  if (!controller) return trace(EventKind::log, "can't open a controller:", SDL_GetError());
  controllers_[id] = controller;
  input().feed(ControllerPlugEvent{id, true});
}

void Devices::unplug(int id) {
  if (const auto gone = controllers_.extract(id)) SDL_GameControllerClose(gone.mapped());
  // Input forgets the controller's readings with this, so a stick held over while unplugging
  // doesn't stay held.
  input().feed(ControllerPlugEvent{id, false});
}

}  // namespace lark
