/*
 * Plays the timed cues of an entrance: the first frame clears `isstart` and starts the shake,
 * warnings and sounds as separate sequences, so that their delays run side by side from that
 * frame.
 */
#include "bosses/brain/boss_ef.h"

#include "core/camera_shake.h"
#include "core/game.h"
#include "core/sound.h"
#include "platform/script.h"

namespace lark {
namespace {

Sequence StartWarning(float delay) {
  co_await Wait{delay};
  game().IsWarning = true;
}

}  // namespace

void BossEf::describe(Schema& s) {
  FIELDS(s, CamShakeTime, CamShakeNum, isstart);
  s.family("WarningTime#", warningTimes);
  s.family("AudioTime#", soundTimes);
  s.family("AudioName#", sounds);
}

void BossEf::onFrame(float) {
  if (!std::exchange(isstart, false)) return;
  startSequence(StartShake(CamShakeTime, CamShakeNum));
  for (const float delay : warningTimes) {
    if (delay != 0) startSequence(StartWarning(delay));
  }
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // Delay and name are paired by index, so both arrays must keep the same order.
    if (soundTimes[i] != 0) startSequence(PlayAudio(soundTimes[i], sounds[i].name));
  }
}

}  // namespace lark
