#pragma once

#include "platform/scene/component.h"

namespace lark {

// A door to one of the single-level run's routes. She takes it by staying in its collider.
class OneSelect : public Component {};

}  // namespace lark
