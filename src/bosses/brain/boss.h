#pragma once

#include <array>
#include <optional>
#include <span>

#include "bosses/body/enemy_boss.h"
#include "platform/scene/object.h"

namespace lark {

class Boss;

// One stretch of a patrol. While its flag is set the boss glides toward the target; `wait` seconds after it set out,
// the leg hands over to the next. Flags count from 1.
struct PatrolLeg {
  static constexpr int kEnd = 0;

  int flag;
  Vec2 target;  // From the scheduler's object.
  float wait;
  int next;
  float speed = 1;
  bool inWorld = false;  // The target is a place in the world instead.
};

using Patrol = std::span<const PatrolLeg>;

// How one kind of boss fights.
struct BrainScript {
  struct Entry {
    float seconds;  // Until it starts to fight.
    const char* cry = nullptr;
    float cryAt = 0.1f;
    std::optional<float> thudAt;  // It lands, and the camera shakes.
    std::optional<Vec2> place;    // Where in the world it starts, if not at the scheduler.
  };

  Entry entry;
  Sequence (*cycle)(Boss&);                 // One round of attack. The next starts when it ends.
  Patrol (*patrol)(const Boss&) = nullptr;  // The legs that it walks just now.
  void (*movers)(Boss&) = nullptr;          // One step of whatever moves its mover flags ask for.
  bool keepsTime = false;                   // Its cycle has a skill that must cool down.
};

// For a boss that always walks the same legs.
template <const auto& Legs>
Patrol always(const Boss&) {
  return Legs;
}

// Ming rides on the tiger demon's head for as long as that lives.
enum class MingMode { Riding = 1, Alone };

// The brain of a boss, on its template's root: it enters, patrols, and tells the body what to do and when.
class Boss : public Component {
 public:
  ObjectRef BossGameoObject;  // The child that carries the body.

  bool IsOpen = true;     // Its entry is still to come.
  bool isattack = false;  // Asks for the next cycle.
  bool startwait = true;  // The first cycle has yet to wait.
  bool startAngerEf = true;
  std::array<bool, 4> legFlags{};
  float time = 0;  // Since the last skill that must cool down.

  // The big rabbit's stance, above or below ground, and the cycles that he has counted toward taking each.
  bool Boss6_3Fire1 = true, Boss6_3Fire2 = false;
  int Boss6_3Fire1_ON = 0, Boss6_3Fire2_ON = 0;

  // While one of these is set, the kind's mover for it acts in every step.
  bool atk01Move = false, atk02Move = false, atk03Move = false, atk04Move = false, FlyMove = false;
  bool Ski01Move = false, Ski02Move = false, Ski03Move = false, Ski04Move = false;
  // Which action ended the last cycle, and so where it stands.
  bool atk01To = false, atk02To = false, atk03To = false, atk04To = false;
  bool Ski01To = false, Ski02To = false, Ski03To = false, Ski04To = false;
  bool startwait2 = true, startwait3 = true;  // Things done once, on entering a phase.
  // The silver fox is on the ground (1) or aloft (2). Each count is of the attacks made toward the change to that mode.
  bool Boss5_2_3Fire1 = true, Boss5_2_3Fire2 = false;
  int Boss5_2_3Fire1_ON = 0, Boss5_2_3Fire2_ON = 0;
  bool HaveHeroPosition = false;  // Asks it to take aim for a dash.
  Vec3 ToHeroRot{};               // That aim.
  bool AddHeroPos = false;        // It keeps `heroPos` on the heroine.
  Vec3 heroPos{};
  bool To000 = false;      // It is on its way home.
  bool toHeroRot = false;  // It keeps turned toward the heroine.
  MingMode AtkMode = MingMode::Riding;
  bool bossCanot_hp = true;  // The tiger demon's head has yet to fall below half its HP.

  // A fault once it is gone. No cycle runs by then.
  Enemy_boss& body() const { return BossGameoObject->get<Enemy_boss>(); }
  // The share of its HP that is left; 0 when it is dead or gone.
  float health() const;

  // --- The words in which a cycle is written

  // From 0 to 9.
  static int draw();
  // Waits in the first cycle only.
  Sequence startWait(float seconds);
  void perform(BossAction action) { body().perform(action); }
  // Starts the action, and gives the wait that follows it.
  Wait act(BossAction action, double seconds) { return act(action, seconds, seconds); }
  Wait act(BossAction action, double onEasy, double otherwise);
  // Sets one of its mover flags for that long.
  static Sequence moveFor(bool& mover, float seconds);
  void soundAfter(float seconds, std::string name);
  // True if `time` has reached that, and it then starts again.
  bool cooledDown(float seconds);
  // Only the first time.
  void turnAngry();
  // The sound and the dust of a leap.
  void JumpEf();
  void startLeg(int flag) { legFlags.at(flag - 1) = true; }

  // --- And a mover

  void chase(float speed);
  void glideTo(Vec2 target, float speed);
  void glideToPlace(Vec2 inWorld, float speed);
  // Along `ToHeroRot`, head first.
  void dash(float speed);
  // These two test their own flags, `HaveHeroPosition` and `To000`.
  void ToHeroRotation();
  void To000Move();

  void describe(Schema& s) override;
  void onEnable() override { startAngerEf = bossCanot_hp = true; }
  void onStart() override { script_ = &body().kind().brain; }
  void onStep(float dt) override;
  void onFrame(float dt) override;

 private:
  bool noticeDeath();
  void BOSSMOVE();
  void enter();
  Sequence ieOPEN(float opentime);
  Sequence walk(const PatrolLeg& leg);
  Sequence runCycle();

  const BrainScript* script_ = nullptr;
  SequenceHandle cycle_;
};

}  // namespace lark
