#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/controls.h"
#include "platform/scene/bindings.h"

namespace lark {

inline constexpr int kNoClip = -1;

// A set of named clips tied to the objects that they move: the `clips` field of a player. Copies share all but the
// handles and resting values.
class Rig {
 public:
  template <class Keys>
  struct Lane {
    std::size_t control;
    Keys keys;
    float period, phase;
  };
  struct State {
    std::string name;
    std::shared_ptr<const Clip> clip;
    bool loops = false;
    int next = kNoClip;
    std::size_t firstCall = 0;
    std::vector<Lane<Curve>> dials;
    std::vector<Lane<std::vector<Keyframes::Key>>> switches;
  };
  // A picture that a clip puts in a graphic's field.
  struct SwitchedPicture {
    PictureName* field;
    std::string picture;
  };
  struct Moment {
    double age = 0;      // Since the player was enabled.
    double elapsed = 0;  // Since the clip began.
    float inLap = 0;
    float fade = 0;  // How much of the pose before is left.
  };

  void read(const Data& clips, Reader& reader);
  Data write() const;
  void visitRefs(const RefVisitor& visit);

  // By its name or an alias.
  int find(std::string_view name) const;
  const State& state(int clip) const { return book_->states[static_cast<std::size_t>(clip)]; }
  int restingClip() const { return book_ ? book_->resting : kNoClip; }
  int startingClip() const { return book_ ? book_->starting : kNoClip; }
  const Bindings& calls(int clip, std::size_t cue) const { return calls_[state(clip).firstCall + cue]; }
  // Each picture that any of its clips may switch to.
  std::vector<SwitchedPicture> switchedPictures() const;

  void change(int clip);
  // Switches are always set; dials only if it `moves`.
  void apply(const Moment& now, bool moves);

  void restore();
  void restoreColliders();
  // For when something else has given the object a whole new pose.
  void forgetPoseOf(const Object& object);

 private:
  friend class RigBinder;

  struct Book {
    std::vector<State> states, ambient;
    std::vector<std::pair<std::string, int>> names;
    int resting = kNoClip, starting = kNoClip;
  };

  void applyDials(const Moment& now);
  void applySwitches(const Moment& now);
  void takeDials(const State& state);
  void dropIdleDials(bool keepPoses);

  std::shared_ptr<const Book> book_;
  std::vector<Dial> dials_;
  std::vector<Switch> switches_;
  std::vector<Bindings> calls_;

  const State* current_ = nullptr;
  std::vector<std::size_t> liveDials_;
  bool changed_ = false, fading_ = false, switched_ = false;
};

}  // namespace lark
