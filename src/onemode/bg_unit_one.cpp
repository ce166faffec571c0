#include "onemode/bg_unit_one.h"

#include <utility>

#include "core/camera_shake.h"
#include "core/game.h"
#include "core/sound.h"
#include "onemode/one_select.h"
#include "platform/script.h"
#include "stage/bg_unit.h"
#include "stage/timeline.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

struct Background {
  const char* backdrop;
  const char* traps;
  const char* music;
};

// clang-format off
constexpr Background kChain[BGUnit_One::kBackgrounds] = {
    // The opening
    {"BGOne/BG1_1",   "BGOne/BG01_1_Trap01_Random",   "bgm_one01"},
    {"BGOne/BG1_2",   "BGOne/BG01_1_Trap02_Random",   "bgm_k2"},
    {"BGOne/BG1_3",   "BGOne/BG01_2_Trap01_Random",   "bgm_one01"},
    // L_02, from 4
    {"BGOne/BG2_1",   "BGOne/BG02_1_Trap01_Random",   "bgm_one02"},
    {"BGOne/BG2_2",   "BGOne/BG02_2_Trap01_Random",   "bgm_one03"},
    {"BGOne/BG2_3",   "BGOne/BG02_3_Trap01_Random",   "bgm_one02"},
    // L_03, from 7
    {"BGOne/BG3_1",   "BGOne/BG03_1_Trap01_Random",   "bgm_one02"},
    {"BGOne/BG3_2",   "BGOne/BG03_2_Trap01_Random",   "bgm_one02"},
    {"BGOne/BG3_3",   "BGOne/BG03_3_Trap01_Random",   "bgm_one02"},
    // L_04, from 10
    {"BGOne/BG4_1",   "BGOne/BG04_1_Trap01_Random",   "bgm_one02"},
    {"BGOne/BG4_2",   "BGOne/BG04_2_Trap01_Random",   "bgm_one02"},
    {"BGOne/BG4_3",   "BGOne/BG04_3_Trap01_Random",   "bgm_one02"},
    // L_05, from 13
    {"BGOne/BG5_1_1", "BGOne/BG05_1_1_Trap01_Random", "bgm_one02"},
    {"BGOne/BG5_1_2", "BGOne/BG05_1_2_Trap01_Random", "bgm_one02"},
    // L_06, from 15
    {"BGOne/BG5_2_1", "BGOne/BG05_2_1_Trap01_Random", "bgm_one02"},
    {"BGOne/BG5_2_2", "BGOne/BG05_2_2_Trap01_Random", "bgm_one02"},
    // The final section, from 17
    {"BGOne/BG5_3_1", "BGOne/BG05_3_Trap01_Random",   "bgm_one02"},
    {"BGOne/BG5_3_3", "BGOne/BG05_3_Trap02_Random",   "bgm_one02"},
    {"BGOne/BG5_3_5", "BGOne/BG05_3_Trap02_Random",   "bgm_one02"},
};
// clang-format on

}  // namespace

void BGUnit_One::describe(Schema& s) {
  FIELDS(s, start, BgNum, Round, Bg01, Bg00, BgInNum);
  s.family("bg##start", due_);
  METHODS(s, Init, StartBGONE);
  for (int number = 1; number <= kBackgrounds; ++number) {
    s.method(numbered("Bg_One##", number), &BGUnit_One::layOut, number);
  }
}

void BGUnit_One::Init() {
  start = true;
  BgNum = 1;
  Round = BgInNum = 0;
  due_.fill(true);
  routeDoors().taken = {};
}

void BGUnit_One::StartBGONE() {
  if (start && BgNum >= 1 && BgNum <= kBackgrounds) layOut(BgNum);
}

void BGUnit_One::layOut(int number) {
  if (!std::exchange(due_[number - 1], false)) return;
  if (number == 1) routeDoors().CloseAll();

  const Background& background = kChain[number - 1];
  Object& stage = game().bgUnit->object();
  changeBackground(instantiate(loadTemplate(background.backdrop), stage));
  warmPicturesOf(instantiate(loadTemplate(background.traps), stage));
  // The next comes in a minute or two, and at once: its scenery is got ready behind this one's. A door may lead
  // elsewhere; those that it offers are got ready as they open. After the last door the final section follows.
  if (number < kBackgrounds) getReady(number + 1, Needed::later);
  if (Round == kRouteCount && number < kFinalSection) getReady(kFinalSection, Needed::later);
  CameraShake::IScam_atk(Framing::Stage);
  Sound::PlayMusicByName(background.music);
}

void BGUnit_One::getReady(int number, Needed when) { warmPicturesOf(loadTemplate(kChain[number - 1].backdrop), when); }

// For a run's first background the other slot is empty, since the start of a battle clears the stage.
void BGUnit_One::changeBackground(ObjectRef next) {
  (BgInNum == 0 ? Bg01 : Bg00) = next;
  const ObjectRef previous = BgInNum == 0 ? Bg00 : Bg01;
  BgInNum = BgInNum == 0 ? 1 : 0;
  Timeline::animate(previous, "BgAni_ToEnd");
  Timeline::release(previous);
}

}  // namespace lark
