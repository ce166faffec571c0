#pragma once

namespace lark {

class ComponentRegistry;

// Every component type of the platform and the game, in the order in which their handlers run.
const ComponentRegistry& gameComponents();

}  // namespace lark
