#include "bosses/components.h"

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/boss_unit.h"
#include "bosses/brain/parts.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addBossComponents(ComponentRegistry& registry) {
  registry.add<BossUnit>("BossUnit");
  registry.add<Enemy_boss, Unit>("Enemy_boss");
  registry.add<Parts>("Parts");
}

}  // namespace lark
