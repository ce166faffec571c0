/*
 * Declares the one call that makes the monsters' component types known to a registry.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addMonsterComponents(ComponentRegistry& registry);

}  // namespace lark
