#include "onemode/components.h"

#include "onemode/bg_unit_one.h"
#include "onemode/boss_unit_one.h"
#include "onemode/mode_variants.h"
#include "onemode/one_select.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addOneModeComponents(ComponentRegistry& registry) {
  registry.add<BGUnit_One>("BGUnit_One");
  registry.add<BossUnit_One>("BossUnit_One");
  registry.add<OneSelsctLevel>("OneSelsctLevel");
  registry.add<OneSelect>("OneSelect");
  registry.add<ModeVariants>("ModeVariants");
}

}  // namespace lark
