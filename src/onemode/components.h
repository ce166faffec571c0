/*
 * Declares the one call that registers the single-level run's components.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addOneModeComponents(ComponentRegistry& registry);

}  // namespace lark
