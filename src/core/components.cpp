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
  COMPONENTS(registry, Sound, SoundPlayOnce, CameraShake, CameraScripts, ObjectMove, InCamDelObj, Movebullet, Pool_Del,
             Deleteme, ToHero, Particle_Rot, EF_xiayu, ToServer, TimeRate);
  // Last of all, so that it serves in the same frame what the others asked of it.
  registry.add<Game>("Game");
}

}  // namespace lark
