#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

enum class Framing { Free = 0, Close = 1, Boss = 2, Win = 3, Stage = 4, Wide = 5 };

// The camera's rig. The game never moves the camera itself: it chooses a framing to glide to, or asks for a shake.
class CameraShake : public Component {
 public:
  static inline Ref<CameraShake> _cameraShake;

  Framing camnumber = Framing::Free;
  // The shake to play, from 1 to 7; 0 when none is due.
  int camnumber_ani = 0;

  static void IScam_atk(Framing framing) { _cameraShake->camnumber = framing; }
  static void ShakeAni(int shake) { _cameraShake->camnumber_ani = shake; }
  // Jitters at random within `radius` of the framing.
  static void ShakeFor(float seconds, float radius);
  // One frame's worth of closing in on a dying boss.
  void BossDead_Cam();

  void describe(Schema& s) override;
  void onLoad() override { _cameraShake = this; }
  void onStart() override;
  void onFrame(float dt) override;
  void onAfterFrame(float dt) override;

 private:
  const Vec3* target() const;
  bool holdsStill() const { return camnumber != Framing::Win && target(); }
  void glideTo(Vec3 position, float speed);
  Sequence glideToHeroineLater();
  void serveShakeRequest();
  Sequence endRandomShake();

  Vec3 camPOS_{0, 0, -10}, camPOS_Boss1_{0, 0.45f, -11}, camPOS_win_{0, 0, -8.5f};
  Vec3 camPOS4_{0, 0.22f, -10.5f}, camPOS_Boss2_{0, 0.45f, -12}, camPOS_dead_{0, 0, -7};
  ObjectRef MCam_;
  std::optional<std::uint64_t> shakeServedIn_;  // The frame in which the pending request was first served.
  bool startShake_ = false, started_ = false;
  float seconds_ = 0, quake_ = 0.2f;
};

// A shake after a delay, for a component to start beside its own sequence.
Sequence StartShake(float delay, int shake);

// Keeps the distance to an object that it had at the start.
struct CameraScripts : Component {
  ObjectRef Player;
  Vec3 dir{0};

  void describe(Schema& s) override;
  void onStart() override;
  void onFrame(float dt) override;
};

}  // namespace lark
