#pragma once

namespace lark {

class ComponentRegistry;

// The seven cut-scenes and the two endings: one component each, at the root of its template.
void addCutScenes(ComponentRegistry& registry);

}  // namespace lark
