/*
 * Gives every key, mouse button and controller control a number in one unbroken range, and
 * translates between those numbers, names and printed labels. Input uses the numbers as indexes
 * into its states, which it sizes by controlCount(), so the three blocks must neither overlap nor
 * leave that range.
 */
#include "platform/input/controls.h"

#include <SDL.h>

#include "platform/system/log.h"
#include "platform/system/strings.h"

namespace lark {
namespace {

// Controls are numbered: keys by scancode, then the mouse's buttons, then the controller's.
constexpr int kFirstMouse = SDL_NUM_SCANCODES;
// The 3 is the number of MouseButton values; one more button there would share its number with the
// first controller control.
constexpr int kFirstPad = kFirstMouse + 3;

// A row's place here is its control's number. A stick gives two rows for each axis: at leftx =
// -0.8, "leftx-" reads -0.8 * -1 = 0.8, and "leftx+" reads -0.8, which counts as 0.
const PadControl kPadControls[] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"start", "Start"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"lefttrigger", "LT"},
    {"righttrigger", "RT"},
    {"leftstick", "LS"},
    {"rightstick", "RS"},
    {"dpleft", "←"},
    {"dpright", "→"},
    {"dpup", "↑"},
    {"dpdown", "↓"},
    {"leftx-", "L←", "leftx", -1, "lefty"},
    {"leftx+", "L→", "leftx", 1, "lefty"},
    {"lefty-", "L↑", "lefty", -1, "leftx"},
    {"lefty+", "L↓", "lefty", 1, "leftx"},
    {"rightx-", "R←", "rightx", -1, "righty"},
    {"rightx+", "R→", "rightx", 1, "righty"},
    {"righty-", "R↑", "righty", -1, "rightx"},
    {"righty+", "R↓", "righty", 1, "rightx"},
};

std::string keyLabel(SDL_Scancode key) {
  if (key == SDL_SCANCODE_RETURN) return "Enter";
  if (key == SDL_SCANCODE_ESCAPE) return "Esc";
  // The player's layout may have another Latin letter in that place.
  const SDL_Keycode letter = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyFromScancode(key) : SDLK_UNKNOWN;
  // Only Latin letters follow the layout: on a French keyboard the key in the place of the US Q is
  // labelled "A". Other keys, and all keys while video is not running, get SDL's name for the
  // place.
  return letter >= SDLK_a && letter <= SDLK_z ? SDL_GetKeyName(letter) : SDL_GetScancodeName(key);
}

}  // namespace

int controlCount() { return kFirstPad + static_cast<int>(std::size(kPadControls)); }

std::span<const PadControl> padControls() { return kPadControls; }

std::optional<Control> findKey(std::string_view name) {
  const SDL_Scancode key = SDL_GetScancodeFromName(std::string(name).c_str());
  if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  return Control{static_cast<int>(key)};
}

std::optional<Control> findPadControl(std::string_view name) {
  for (const PadControl& control : kPadControls) {
    if (control.name == name) return padControl(control);
  }
  return std::nullopt;
}

Control keyControl(std::string_view name) {
  const std::optional<Control> key = findKey(name);
  // The next line relies on fault() not returning.
  if (!key) fault(unknownName("key", name, keyNames()));
  return *key;
}

Control mouseControl(MouseButton button) { return Control{kFirstMouse + static_cast<int>(button)}; }

// The number comes from the address, so the argument must be an element of kPadControls itself. A
// copy would give a meaningless number.
Control padControl(const PadControl& control) { return Control{kFirstPad + static_cast<int>(&control - kPadControls)}; }

std::vector<std::string> keyNames() {
  std::vector<std::string> names;
  for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
    // SDL gives an empty name, not null, for scancodes without one.
    if (*name) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> padControlNames() {
  std::vector<std::string> names;
  for (const PadControl& control : kPadControls) names.emplace_back(control.name);
  return names;
}

std::string labelOf(Control control) {
  const int number = static_cast<int>(control);
  if (number >= kFirstPad) return std::string(kPadControls[number - kFirstPad].label);
  // Mouse buttons have no label.
  return number < kFirstMouse ? keyLabel(static_cast<SDL_Scancode>(number)) : std::string();
}

}  // namespace lark
