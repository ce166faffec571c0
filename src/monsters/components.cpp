#include "monsters/components.h"

#include "monsters/combi.h"
#include "monsters/enemy.h"
#include "monsters/in_scenery.h"
#include "monsters/set_pieces.h"
#include "monsters/testing.h"
#include "monsters/trap.h"
#include "monsters/trap_feng.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addMonsterComponents(ComponentRegistry& registry) {
  registry.add<Enemy, Unit>("Enemy");
  registry.add<Combi>("Combi");
  registry.add<InScenery>("InScenery");
  registry.add<Trap, Unit>("Trap");
  registry.add<Trap_Tengman>("Trap_Tengman");
  registry.add<Trap_Wangzi>("Trap_Wangzi");
  registry.add<Trap_FenLie>("Trap_FenLie");
  registry.add<Trap_FenLie_lajiao>("Trap_FenLie_lajiao");
  registry.add<Trap_niaowo>("Trap_niaowo");
  registry.add<Trap_Feng>("Trap_Feng");
  registry.add<Testing>("Testing");
}

}  // namespace lark
