/*
 * Declares the one call that registers the front end's components.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addFrontendComponents(ComponentRegistry& registry);

}  // namespace lark
