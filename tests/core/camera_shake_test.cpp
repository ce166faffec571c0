/*
 * Asks for framings and shakes through static calls and checks what the rig makes of them, by its
 * position and by the number of animator events logged. The requests must survive both a game that
 * has not begun and a time scale of zero.
 */
#include "core/camera_shake.h"

#include "core/game.h"
#include "hero/player.h"
#include "platform/system/clock.h"
#include "test_game.h"

namespace lark {
namespace {

TEST(CameraRig, WaitsForTheGameThenGlidesAndShakes) {
  TestGame test;
  const Object& rig = CameraShake::_cameraShake->object();
  const auto shakes = [&] { return test.events.count(EventKind::animator, "Main Camera Shake_04"); };
  CameraShake::IScam_atk(Framing::Wide);
  CameraShake::ShakeAni(4);
  test.wait(1);
  EXPECT_EQ(rig.position(), Vec3(0, 0, -10));
  EXPECT_EQ(shakes(), 0);

  // Neither request is repeated after this: the ones made a second ago were held back and are
  // served now.
  game().IsHeroSetAndInGame = true;
  test.wait(1);
  EXPECT_NEAR(glm::distance(rig.position(), Vec3(0, 0, -10)), 1, 0.01f);
  EXPECT_GT(shakes(), 0);
  EXPECT_EQ(CameraShake::_cameraShake->camnumber_ani, 0);

  CameraShake::ShakeFor(0.5f, 0.3f);
  test.wait(0.6);
  EXPECT_EQ(rig.position(), Vec3(0, 0.45f, -12));

  CameraShake::IScam_atk(Framing::Win);
  test.wait(1.9);
  EXPECT_EQ(rig.position(), Vec3(0, 0.45f, -12));
  test.wait(3);
  EXPECT_EQ(rig.position(), Vec3(Vec2(heroine().object().position()), -8.5f));
}

TEST(CameraRig, ServesAShakeAskedForWhileTimeStandsStillAsWhileItRuns) {
  TestGame test;
  game().IsHeroSetAndInGame = true;
  const auto shakes = [&] { return test.events.count(EventKind::animator, "Main Camera Shake_02"); };
  CameraShake::ShakeAni(2);
  test.wait(1);
  const int whileRunning = shakes();
  EXPECT_GT(whileRunning, 0);

  setTimeScale(0);
  CameraShake::ShakeAni(2);
  test.wait(10);
  // Events pile up over the whole test, so an equally long second shake doubles the count.
  EXPECT_EQ(shakes(), 2 * whileRunning);
  EXPECT_EQ(CameraShake::_cameraShake->camnumber_ani, 0);
}

}  // namespace
}  // namespace lark
