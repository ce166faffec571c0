/*
 * Carries out the steps that a stage script calls in each frame. The script's `warm` or `stock`
 * has to come first, because it settles whether this is the opening frame, which `superMonster`
 * then relies on. Timers live in the director and so outlast a single run of the script, and
 * delayed steps are sequences that the director runs. Steps that act on a piece look up the
 * component they need and do nothing without it.
 */
#include "stage/timeline.h"

#include <algorithm>
#include <utility>

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/lifetimes.h"
#include "core/sound.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "stage/group_unit.h"
#include "stage/scenery.h"
#include "stage/sup_monster.h"
#include "stage/unit_manager.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

// Where a spent timer is parked.
constexpr float kSpent = 1e9;
constexpr float kSuperMonsterSpent = 999999;
// A piece of scenery and the waves that come with it.
constexpr int kPiecesReadiedAhead = 2;

// Reports true once, then parks the timer out of reach. With 0.01 left and a frame of 0.02 it
// falls to -0.01, is parked and returns true. At 1e9 neighbouring floats are 64 apart, so later
// subtractions of a frame's time are rounded away and the timer stays where it is.
bool runsOut(Countdown& timer, float parkedAt) {
  if ((timer.left -= frameTime()) > 0) return false;
  timer.left = parkedAt;
  return true;
}

template <class T>
T* partOf(ObjectRef piece) {
  return piece ? piece->find<T>() : nullptr;
}

}  // namespace

// Reads and clears the flag at once, so one call gets true each time `startPool` is set. A second
// call in the same frame would turn `opening_` back to false.
bool Timeline::beginOpening() { return opening_ = std::exchange(director.startPool, false); }

void Timeline::warmAll(std::span<const ObjectRef> pieces) {
  director.warmedTemplates = {};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    director.warmPieces.at(i) = warmUp(pieces[i]);
    director.warmedTemplates.at(i) = pieces[i];
  }
}

// A long stage has more scenery than the picture cache keeps, so the two pieces after this one are got ready again.
void Timeline::readyWhatFollows(ObjectRef piece) {
  const auto& pieces = director.warmedTemplates;
  const auto at = std::ranges::find_if(pieces, [&](const ObjectRef& each) { return each.get() == piece.get(); });
  // A null piece would match an empty slot of the array, so it is turned away here.
  if (!piece || at == pieces.end()) return;
  // A piece at index 3 readies those at 4 and 5, and the last piece readies none.
  for (auto next = at + 1; next != pieces.end() && next <= at + kPiecesReadiedAhead; ++next) warmPicturesOf(*next);
}

// The opening frame makes the copies. In every frame the templates in `pieces` are then replaced
// by those same copies, so that the script's names stand for objects in the scene.
void Timeline::swapForStock(std::span<ObjectRef> pieces) {
  const bool opens = beginOpening();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    ObjectRef& copy = director.warmPieces.at(i);
    if (opens) {
      warmPicturesOf(pieces[i]);
      copy = instantiate(pieces[i], director.object());
      copy->hide();
    }
    pieces[i] = copy;
  }
}

bool Timeline::bossWithin(float seconds, BossTimer countdown) { return (*game().bossUnit)[countdown].left <= seconds; }

// Each call takes off a frame's time, so a timer asked about twice in one frame would run at
// double speed.
bool Timeline::due(Timer timer, int ofStage) {
  return runsOut(director.timers[ofStage].steps[static_cast<int>(timer)], kSpent);
}

bool Timeline::superMonster(std::string_view path) {
  if (opening_ && assets().has(std::string(path))) warmPicturesOf(loadTemplate(path));
  if (!runsOut(director.timers[stage_].superMonster, kSuperMonsterSpent)) return false;
  director.SupMonSave01 = spawnUnder(loadTemplate(path), game().groupUnit->object());
  director.SupMonSave01->get<SupMonster>().obj->supMonsterDead[0] = true;
  director.holdStage(true);
  return true;
}

ObjectRef Timeline::spawn(ObjectRef piece) {
  readyWhatFollows(piece);
  return spawnUnder(piece, director.object());
}

void Timeline::spawnAfter(float seconds, ObjectRef piece) {
  director.startSequence(director.WaitTime_Trap(seconds, piece));
}

void Timeline::spawnAfter(std::initializer_list<Later> pieces) {
  for (const Later& later : pieces) spawnAfter(later.seconds, later.piece);
}

void Timeline::bringOn(Slot slot, ObjectRef piece, std::string_view music) {
  // The parameter hides the method of the same name, hence the qualified call.
  Timeline::music(music);
  director[slot] = spawn(piece);
}

void Timeline::camera(Framing framing) { CameraShake::IScam_atk(framing); }

void Timeline::music(std::string_view name) { Sound::PlayMusicByName(name); }

void Timeline::soundAfter(float seconds, std::string name) {
  director.startSequence(PlayAudio(seconds, std::move(name)));
}

void Timeline::pauseKinds(std::initializer_list<int> kinds) {
  // A pause is only a very long countdown, so a later `resumeKind` ends it by writing a short one.
  for (const int kind : kinds) resumeKind(kind, UnitManager::kPaused);
}

void Timeline::resumeKind(int kind, float inSeconds) { game().unitManager->setCountdown(kind, inSeconds); }

void Timeline::animate(ObjectRef piece, std::string_view state, bool on) {
  if (auto* animator = partOf<Animator>(piece)) animator->setBool(state, on);
}

void Timeline::animateAfter(float seconds, ObjectRef piece, std::string state) {
  director.startSequence(director.WaitStartAni(piece, seconds, std::move(state)));
}

void Timeline::destroy(ObjectRef piece, float afterSeconds) {
  if (piece) piece->destroyAfter(afterSeconds);
}

void Timeline::release(ObjectRef piece) {
  if (auto* removal = partOf<Deleteme>(piece)) removal->CanDelete = true;
}

void Timeline::retire(ObjectRef piece) {
  animate(piece, "BgAni_ToEnd");
  release(piece);
}

void Timeline::setFree(ObjectRef piece) {
  // `BgRun` counts `DestroyMeTime` down only while this is false, and only if it is not set to
  // stop instead.
  if (auto* mover = partOf<BgRun>(piece)) mover->Nodead = false;
}

void Timeline::stop(ObjectRef piece) {
  if (auto* mover = partOf<BgRun>(piece)) mover->setEnabled(false);
}

ObjectRef Timeline::trapOf(ObjectRef piece) {
  const auto* mover = partOf<BgRun>(piece);
  return mover ? mover->traps[0] : nullptr;
}

}  // namespace lark
