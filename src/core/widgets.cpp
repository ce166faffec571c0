/*
 * Small helpers that show, fill, focus and enable optional widgets, testing each handle before
 * using it.
 */
#include "core/widgets.h"

#include "platform/script.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace lark {

void setShown(ObjectRef widget, bool shown) {
  if (widget) widget->setActive(shown);
}

void showOnly(std::span<const ObjectRef> widgets, int index) {
  // An index outside the list, such as -1, hides them all.
  for (int i = 0; i < std::ssize(widgets); ++i) setShown(widgets[i], i == index);
}

Sequence showFor(ObjectRef widget, float seconds) {
  setShown(widget, true);
  // The hiding depends on this sequence running on: if it is dropped during the wait, the widget
  // stays shown.
  co_await Wait{seconds};
  setShown(widget, false);
}

void setText(Ref<Label> label, std::string text) {
  if (label) label->text = std::move(text);
}

void setText(Ref<Label> label, int number) { setText(label, std::to_string(number)); }

void focusOn(Ref<Button> button) {
  if (button) button->select();
}

void enableButtons(std::span<const Ref<Button>> buttons, bool enabled) {
  for (const Ref<Button>& button : buttons) {
    if (button) button->setEnabled(enabled);
  }
}

}  // namespace lark
