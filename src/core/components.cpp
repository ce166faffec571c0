#include "core/components.h"

#include "core/camera_shake.h"
#include "core/debug_tools.h"
#include "core/effects.h"
#include "core/game.h"
#include "core/lifetimes.h"
#include "core/object_move.h"
#include "core/sound.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addCoreComponents(ComponentRegistry& registry) {
  registry.add<Sound>("Sound");
  registry.add<SoundPlayOnce>("SoundPlayOnce");
  registry.add<CameraShake>("CameraShake");
  registry.add<CameraScripts>("CameraScripts");
  registry.add<ObjectMove>("ObjectMove");
  registry.add<InCamDelObj>("InCamDelObj");
  registry.add<Movebullet>("Movebullet");
  registry.add<Pool_Del>("Pool_Del");
  registry.add<Deleteme>("Deleteme");
  registry.add<ToHero>("ToHero");
  registry.add<Particle_Rot>("Particle_Rot");
  registry.add<EF_xiayu>("EF_xiayu");
  registry.add<ToServer>("ToServer");
  registry.add<TimeRate>("TimeRate");
  // Last of all, so that it serves in the same frame what the others asked of it.
  registry.add<Game>("Game");
}

}  // namespace lark
