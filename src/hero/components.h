/*
 * Declares the hero's registration call; a forward declaration of the registry is enough for it.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addHeroComponents(ComponentRegistry& registry);

}  // namespace lark
