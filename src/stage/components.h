/*
 * Declares the one call that registers the stage's components.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addStageComponents(ComponentRegistry& registry);

}  // namespace lark
