#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"

namespace lark {

// Anything that can be down: a key, a mouse button, a controller's button or trigger, one direction of a stick.
enum class Control : int {};

// One of a controller's controls.
struct PadControl {
  std::string_view name, label;
  // The reading that it follows. A stick's direction also has a sign, and the stick's other axis.
  std::string_view reading = name;
  float sign = 1;
  std::string_view crossReading;
};

int controlCount();
std::span<const PadControl> padControls();

std::optional<Control> findKey(std::string_view name);
std::optional<Control> findPadControl(std::string_view name);
// An unknown key is a fault.
Control keyControl(std::string_view name);
Control mouseControl(MouseButton button);
Control padControl(const PadControl& control);

std::vector<std::string> keyNames();
std::vector<std::string> padControlNames();

// What is printed on the key or button.
std::string labelOf(Control control);

}  // namespace lark
