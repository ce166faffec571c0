/*
 * Adds the publisher's component to the registry, under the name VelmoGameDemo.
 */
#include "publisher/components.h"

#include "platform/scene/component_registry.h"
#include "publisher/velmo_game_demo.h"

namespace lark {

void addPublisherComponents(ComponentRegistry& registry) { registry.add<VelmoGameDemo>("VelmoGameDemo"); }

}  // namespace lark
