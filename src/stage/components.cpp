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
  registry.add<BGUnit>("BGUnit");
  registry.add<UnitManager>("UnitManager");
  registry.add<GroupUnit>("GroupUnit");
  registry.add<PipelineManager>("PipelineManager");
  registry.add<Pipeline>("Pipeline");
  registry.add<Group_PoolIns>("Group_PoolIns");
  registry.add<Group_jielv>("Group_jielv");
  registry.add<BgRun>("BgRun");
  registry.add<BgStop>("BgStop");
  registry.add<BgTest>("BgTest");
  registry.add<ObjOnOff_DL>("ObjOnOff_DL");
  registry.add<SupMonster>("SupMonster");
  registry.add<Backdrop>("Backdrop");
  registry.add<FollowsView>("FollowsView");
  registry.add<Arrival>("Arrival");
}

}  // namespace lark
