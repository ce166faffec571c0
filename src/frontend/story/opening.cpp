#include "frontend/story/opening.h"

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/script.h"
#include "publisher/velmo_game_demo.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

const Storyboard::Frame kOpening[] = {
    {8},
    {2},
    {10, {{6.5, "se_first_mam3"}, {6.6, "se_first_mama2"}, {6.7, "se_first_mama"}}},
    {2, {{0.5, "se_first_kaimen"}}},
    {1.5},
    {4},
    {4},
    {5.5, {{1.5, "se_first_ef02"}, {3, "se_first_ef03"}}},
    {4},
    {3},
};

constexpr float kCatchUpSpeed = 6;
constexpr Vec3 kUpdraught{0, 0.8f, 0};  // Bends the pet's way into an arc.
constexpr float kTakeOffSpeed = 1;
constexpr Vec3 kHeroPlace{0, 3.5f, 0}, kPetPlace{0, 4, 0};
constexpr Vec3 kLeavingStep{0.2f, 0, 0};
// The tip is drawn for the play plane, and the flight is three times as far from the camera.
constexpr float kTipScale = 3;

void approach(Object& figure, Vec3 place, float step) {
  figure.setLocalPosition(moveToward(figure.localPosition(), place, step));
}

}  // namespace

Sequence FirstStart::play() {
  Sound::PlayMusicByName("Trouble_FullLoopVersion");
  co_await Wait{0};
  co_await showFrames(kOpening, Turn::Overlay);

  // An earlier battle leaves the director switched off and the real heroine in view.
  BGUnit& director = *game().bgUnit;
  director.object().show();
  setShown(heroine().figure, false);
  instantiate(director.bg00, director.object());
  object().destroy();
}

void BgTeaching::describe(Schema& s) { FIELDS(s, hero, pet, zhezhao); }

Sequence BgTeaching::fly() {
  Figure& figure = hero->get<Figure>();
  game().PanelFirstStart->hide();
  zhezhao->show();
  co_await Wait{2};
  Taps_Warning();
  co_await Wait{1.2};
  figure.add("run_f", true);
  co_await Wait{2.2};
  motion_ = Motion::CatchUp;
  co_await Wait{4.2};
  motion_ = Motion::TakeOff;
  figure.add("fly_b", true);
  co_await Wait{3};
  motion_ = Motion::Leave;
  figure.add("fly_f", true);
  co_await Wait{2};
  motion_ = Motion::None;
  co_await ZhezhaoEnd();
}

// Only now does the game count as begun: closed any earlier, it starts again from the choice of difficulty.
Sequence BgTeaching::ZhezhaoEnd() {
  VelmoGameDemo::VelmoGameDemo_->submitGameProgressPoint("开场动画结束", "");
  zhezhao->get<Animator>().setBool("BgAni_ToEnd", true);
  co_await Wait{1.1};
  setShown(game().UI_Xiaoyouzi, true);
  co_await Wait{0.1};
  game().FirstStartNum = 1;
  SaveData::set(SaveKey::FirstStartNum, game().FirstStartNum);
  SaveData::Save();
  game().LEVEL_PLANE();
  co_await Wait{0.1};
  buttonOn().focusStage(1);
}

void BgTeaching::Taps_Warning() {
  Object& tip = instantiate(game().UI_Tips_Warning);
  tip.setPosition({hero->position().x + 0.3f, hero->position().y + 0.5f, 0});
  tip.setLocalScale(Vec3{kTipScale});
}

void BgTeaching::onFrame(float dt) {
  if (motion_ == Motion::CatchUp) {
    pet->moveBy((directionOf(hero->position() - pet->position()) + kUpdraught) * kCatchUpSpeed * dt);
  } else if (motion_ == Motion::TakeOff) {
    approach(*pet, kPetPlace, kTakeOffSpeed * dt);
    approach(*hero, kHeroPlace, kTakeOffSpeed * dt);
  }
}

void BgTeaching::onStep(float /*dt*/) {
  if (motion_ != Motion::Leave) return;
  pet->moveLocallyBy(kLeavingStep);
  hero->moveLocallyBy(kLeavingStep);
}

}  // namespace lark
