#include "stage/components.h"

#include "platform/scene/component_registry.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "stage/pipeline.h"
#include "stage/unit_manager.h"

namespace lark {

void addStageComponents(ComponentRegistry& registry) {
  registry.add<BGUnit>("BGUnit");
  registry.add<UnitManager>("UnitManager");
  registry.add<GroupUnit>("GroupUnit");
  registry.add<PipelineManager>("PipelineManager");
  registry.add<Pipeline>("Pipeline");
}

}  // namespace lark
