/*
 * Adds the monsters' component types to a registry. Enemy and Trap name Unit as well, which for
 * Enemy is its base class; Combi is entered without one, and the remaining types need nothing
 * beyond their own names, so a single macro takes them as a list.
 */
#include "monsters/components.h"

#include "monsters/bg_trap_unit.h"
#include "monsters/breakable_pieces.h"
#include "monsters/combi.h"
#include "monsters/enemy.h"
#include "monsters/falling_pieces.h"
#include "monsters/launcher.h"
#include "monsters/spawning_pieces.h"
#include "monsters/testing.h"
#include "monsters/trap.h"
#include "monsters/trap_feng.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addMonsterComponents(ComponentRegistry& registry) {
  registry.add<Enemy, Unit>("Enemy");
  registry.add<Combi>("Combi");
  registry.add<Trap, Unit>("Trap");
  COMPONENTS(registry, Launcher, Pinned, Trap_Caidao, Trap_Zhanban, Trap_Wangzi, Trap_Wangzidi, Trap_gouwu, Trap_Group,
             Trap_Guandao_Monster, Trap_HeroInStart, Trap_niaowo, TRAP_Random, Trap_FenLie, Trap_FenLie_lajiao,
             Trap_Tengman, Trap_Feng, BG_TrapUnit, Testing);
}

}  // namespace lark
