/*
 * Declares the entry point that registers the publisher's components.
 */
#pragma once

namespace lark {

class ComponentRegistry;

void addPublisherComponents(ComponentRegistry& registry);

}  // namespace lark
