#pragma once

#include <cstdint>
#include <string>

#include "platform/animation/rig.h"
#include "platform/scene/component.h"

namespace lark {

// Plays one clip at a time over the ambient ones. `Animator` and `Figure` differ only in how they choose it.
class ClipPlayer : public Component {
 public:
  float speed = 1;
  bool unscaled = false;     // Runs in real time, as a menu must while the game is paused.
  bool randomPhase = false;  // Starts its loops part of the way in, so that a flock does not beat in step.
  float range = 0;           // Farther than this from x = 0 it keeps time but does not move; 0 is no limit.

  // The name of the current clip; empty if there is none.
  const std::string& state() const { return state_.name; }
  bool isFinished() const { return finished_; }
  // Each picture that its clips may show, for getting them ready.
  std::vector<Rig::SwitchedPicture> switchedPictures() const { return rig_.switchedPictures(); }

  void describe(Schema& s) override;
  void onEnable() override { wake(); }
  void onDisable() override;

 protected:
  const Rig& rig() const { return rig_; }
  int current() const { return current_; }
  bool hasJustLapped() const { return lapped_; }

  // Resets it if that is still owed: a neighbour may be enabled first and ask for a clip. False while it is off.
  bool wake();
  virtual void reset() = 0;

  void begin(int clip, bool loop);
  // Without the clip's calls and sounds.
  void skipToEnd();
  void advance(float dt);

 private:
  // Can be looked at but not set.
  struct StateName {
    std::string name;

    void read(const Data& data, Reader&) { data.fail("give the clip `start: true` instead"); }
    Data write() const { return Data::ofText(name); }
  };

  void scatterPhase();
  bool runCues();

  Rig rig_;
  StateName state_;
  int current_ = kNoClip;
  Rig::Moment now_;
  double lapStart_ = 0;
  std::size_t nextCue_ = 0;
  float fadeLength_ = 0, fadeLeft_ = 0;
  std::uint32_t changes_ = 0, life_ = 0;
  const ClipPlayer* awake_ = nullptr;  // Itself once it is reset, so that a copy is not.
  bool loops_ = false, finished_ = false, lapped_ = false, shown_ = false;
};

}  // namespace lark
