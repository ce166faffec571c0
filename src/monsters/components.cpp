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
  registry.add<Launcher>("Launcher");
  registry.add<Pinned>("Pinned");
  registry.add<Trap_Caidao>("Trap_Caidao");
  registry.add<Trap_Zhanban>("Trap_Zhanban");
  registry.add<Trap_Wangzi>("Trap_Wangzi");
  registry.add<Trap_Wangzidi>("Trap_Wangzidi");
  registry.add<Trap_gouwu>("Trap_gouwu");
  registry.add<Trap_Group>("Trap_Group");
  registry.add<Trap_Guandao_Monster>("Trap_Guandao_Monster");
  registry.add<Trap_HeroInStart>("Trap_HeroInStart");
  registry.add<Trap_niaowo>("Trap_niaowo");
  registry.add<TRAP_Random>("TRAP_Random");
  registry.add<Trap_FenLie>("Trap_FenLie");
  registry.add<Trap_FenLie_lajiao>("Trap_FenLie_lajiao");
  registry.add<Trap_Tengman>("Trap_Tengman");
  registry.add<Trap_Feng>("Trap_Feng");
  registry.add<BG_TrapUnit>("BG_TrapUnit");
  registry.add<Testing>("Testing");
}

}  // namespace lark
