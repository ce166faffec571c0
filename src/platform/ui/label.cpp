/*
 * Works out the words that a label shows and draws them in its box. Text, caption, language and
 * device are read anew at each draw, so a change to one of them needs no notice to the label.
 */
#include "platform/ui/label.h"

#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/ui/captions.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

constexpr std::string_view kKeyMark = "{key}";

std::string controlFor(const std::string& action, Label::Device device) {
  // Only lastUsed asks the input for the device; the other two settings hold whatever the player
  // uses.
  const bool controller = device == Label::Device::lastUsed ? input().lastDevice() == InputDevice::Controller
                                                            : device == Label::Device::controller;
  return controller ? input().buttonLabel(action) : input().keyLabel(action);
}

}  // namespace

std::string Label::shownText() const {
  std::string shown = text.empty() && caption ? captions().text(caption.name) : text;
  if (action.empty()) return shown;
  if (shown.empty()) return controlFor(action, device);
  const std::size_t mark = shown.find(kKeyMark);
  // Only the first mark is replaced: "Press {key}" with a control named E reads "Press E". Text
  // without a mark stays as it is.
  return mark == std::string::npos ? shown : shown.replace(mark, kKeyMark.size(), controlFor(action, device));
}

void Label::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, text, caption, action, device, size, outline, outlineColor, align, verticalAlign, wrap);
  METHODS(s, shownText);
}

void Label::draw(Painter& painter) const {
  // The painter's colour would darken the outline too; only its opacity is meant for that.
  const Color carried = painter.state.color;
  painter.state.color = {1, 1, 1, carried.a};
  painter.text(shownText(), areaOf(object()),
               {.size = size,
                .color = {carried.r, carried.g, carried.b, 1},
                .align = Vec2{static_cast<int>(align), static_cast<int>(verticalAlign)} / 2.0f,
                .outline = outline,
                .outlineColor = outlineColor,
                .wrap = wrap,
                .language = captions().languageName()});
  // Put back because the state is the painter's own, and the white would otherwise carry over to
  // later drawing.
  painter.state.color = carried;
}

}  // namespace lark
