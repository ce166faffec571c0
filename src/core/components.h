/*
 * Declares the one call that registers the core component types.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addCoreComponents(ComponentRegistry& registry);

}  // namespace lark
