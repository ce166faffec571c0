/*
 * Declares the call that registers the boss components, with the registry only forward-declared.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addBossComponents(ComponentRegistry& registry);

}  // namespace lark
