/*
 * Adds the boss components to the registry it is given; Enemy_boss is added along with Unit, and
 * the last four go through COMPONENTS in one line.
 */
#include "bosses/components.h"

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_ef.h"
#include "bosses/brain/boss_trailing.h"
#include "bosses/brain/boss_unit.h"
#include "bosses/brain/parts.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addBossComponents(ComponentRegistry& registry) {
  registry.add<BossUnit>("BossUnit");
  registry.add<Enemy_boss, Unit>("Enemy_boss");
  COMPONENTS(registry, Boss, Boss_Trailing, Parts, BossEf);
}

}  // namespace lark
