#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/math/vectors.h"

namespace lark {

enum class MouseButton { Left, Right, Middle };
enum class FingerPhase { Down, Move, Up };

// Keys go by SDL's names for their places on a US keyboard: "J", "Return", "Left". Positions are screen positions.
struct KeyEvent {
  std::string key;
  bool down;
};

struct MouseMoveEvent {
  Vec2 position;
};

struct MouseButtonEvent {
  MouseButton button;
  bool down;
  Vec2 position;
};

struct FingerEvent {
  std::int64_t finger;
  FingerPhase phase;
  Vec2 position;
};

// `control` is SDL's name for a button or trigger (0 to 1) or a stick's axis (-1 to 1, y down): "a", "leftx".
struct ControllerEvent {
  std::string control;
  float value;
  int controller = 0;
};

struct ControllerPlugEvent {
  int controller;
  bool connected;
};

struct FocusLostEvent {};

// Everything that a player can do, whether it comes from a window or from a script.
using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, FingerEvent, ControllerEvent,
                                ControllerPlugEvent, FocusLostEvent>;

}  // namespace lark
