#pragma once

#include <span>
#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

// For widgets that a layout is free to leave out: each of these skips an empty handle.

namespace lark {

class Button;
class Label;

void setShown(ObjectRef widget, bool shown);
// Shows the one at `index`, if there is one, and hides the others.
void showOnly(std::span<const ObjectRef> widgets, int index);
Sequence showFor(ObjectRef widget, float seconds);

void setText(Ref<Label> label, std::string text);
void setText(Ref<Label> label, int number);

void focusOn(Ref<Button> button);
// A disabled button keeps its look, but takes neither clicks nor the focus.
void enableButtons(std::span<const Ref<Button>> buttons, bool enabled);

}  // namespace lark
