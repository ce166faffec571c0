#include "bosses/components.h"

#include "bosses/brain/boss_unit.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addBossComponents(ComponentRegistry& registry) { registry.add<BossUnit>("BossUnit"); }

}  // namespace lark
