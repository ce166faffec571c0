#pragma once

#include <array>

#include "platform/assets/asset_names.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// How an emitter fires. Assets may give it by number, so the order is fixed.
enum class SIDE_Launcher {
  ToHero,                // One shot, aimed at the heroine.
  Normol,                // One shot, as its own child.
  Random,                // One shot, anywhere ahead.
  Random_yeya,           // One shot, any way at all. Yeya: wild duck.
  Normol_2,              // One shot, the way it is turned.
  Normol_fireRate,       // A stream, while it is on screen.
  Loop,                  // The same from one or two muzzles, with special shots among them.
  Maotouying_Yumao,      // The owl's feathers.
  Judamaoyouling_Ski01,  // The giant cat ghost's five aimed markers.
  Nuanlugou_Atk01,       // The stove dog's two fans.
  Boli_Ski01,            // Boli's three shots.
  Hema_Xigua,            // The hippo's watermelons.
};

// An emitter of enemy shots, which can stand wherever a shot's template is asked for. It fires once it is enabled and,
// unless it is a stream, goes back to the pool by itself.
struct Launcher : Component {
  SIDE_Launcher side_launcher = SIDE_Launcher::ToHero;
  float fireTimer = 0;  // The wait before a single shot; a stream's time since its last.
  float fireRate = 0;   // A stream's shots a second.
  ObjectRef bulletTemplate, bulletTemplate_SP;
  float shotSpeed = 0;    // In place of the shots' own, unless it is 0.
  float B_SP_Random = 2;  // The special shot comes when this is at least a draw from 0 to 9.

  ObjectRef thefire, thefire2;
  // Dian: point. Where a volley's shots leave; for Hema_Xigua, the templates of the shots.
  std::array<ObjectRef, 10> points;

  bool Loop = false, NoDead = false;  // ToHero: fires again and again; never goes back to the pool.
  bool loop_r = false;                // Loop: the shots are turned as the muzzles are.
  bool HaveAnimatior = false;         // Triggers "Play" on enabling.
  SoundName audio;

  bool isfire = true;  // Armed.
  float Timeing = 0;

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;

  void Fire();
  void LoopFire();
  void HemaXiguaFire();
  // Spawns the shot at the point, turned as that is.
  void launch(ObjectRef shotTemplate, ObjectRef point) const;
  bool drawsSpecial() const;
  // The ordinary shot stands in for a special one that is not set.
  ObjectRef shot(bool special) const { return special && bulletTemplate_SP ? bulletTemplate_SP : bulletTemplate; }

 private:
  void Fire02();
  void setSpeedOf(Object& fired) const;
  bool isStreamDue();
  void startVolley(Sequence (Launcher::*volley)(), float lifetime);

  Sequence Maotouying_YumaoFire();
  Sequence Judamaoyouling_Ski01Fire();
  Sequence Nuanlugou_Atk01Fire();
  Sequence Boli_Ski01Fire();
  Sequence IE_HemaXiguaFire();
};

// Keeps its object upright at one place in the world: for a volley that covers the screen, whoever spawns it.
struct Pinned : Component {
  Vec3 place{0};

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

}  // namespace lark
