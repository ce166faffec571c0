#pragma once

#include <vector>

#include "platform/animation/clip_player.h"

namespace lark {

// A cut-out figure, whose bones are child objects, told outright which clips to play. A clip that does not loop stays
// on its last pose. What is asked of it while it is hidden plays once it is shown.
class Figure : public ClipPlayer {
 public:
  // At once and from its start; drops what was added.
  void set(std::string_view clip, bool loop);
  // After what is playing and waiting. A loop gives way at the end of its lap.
  void add(std::string_view clip, bool loop);

  void describe(Schema& s) override;
  void onAnimate(float dt) override;
  void onDisable() override;

 private:
  struct Request {
    int clip;
    bool loop;
    std::uint32_t life;
  };

  void reset() override;
  int clipNamed(std::string_view name) const;
  void playNext();

  std::vector<Request> waiting_;
};

}  // namespace lark
