/*
 * Puts the components that make up the single-level run into the registry it is given, all in one
 * call.
 */
#include "onemode/components.h"

#include "onemode/bg_unit_one.h"
#include "onemode/boss_unit_one.h"
#include "onemode/mode_variants.h"
#include "onemode/one_select.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addOneModeComponents(ComponentRegistry& registry) {
  COMPONENTS(registry, BGUnit_One, BossUnit_One, OneSelsctLevel, OneSelect, ModeVariants);
}

}  // namespace lark
