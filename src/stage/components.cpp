/*
 * Enters the stage's component types in a registry with a single call. The list names the types
 * themselves, so a new one needs both an entry there and its header here.
 */
#include "stage/components.h"

#include "platform/scene/component_registry.h"
#include "stage/arrival.h"
#include "stage/backdrop.h"
#include "stage/bg_unit.h"
#include "stage/formation.h"
#include "stage/group_unit.h"
#include "stage/pipeline.h"
#include "stage/scenery.h"
#include "stage/sup_monster.h"
#include "stage/unit_manager.h"

namespace lark {

void addStageComponents(ComponentRegistry& registry) {
  COMPONENTS(registry, BGUnit, UnitManager, GroupUnit, PipelineManager, Pipeline, Group_PoolIns, Group_jielv, BgRun,
             BgStop, BgTest, ObjOnOff_DL, SupMonster, Backdrop, FollowsView, Arrival);
}

}  // namespace lark
