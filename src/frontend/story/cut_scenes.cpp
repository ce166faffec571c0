/*
 * Holds the timed scripts of the story scenes and the two components that play them. A script is a
 * list of frames, each with its length, its sound cues and, for some, the music to start.
 * addCutScenes registers one component per script under a name; when played, it awaits showFrames
 * to the end and only then moves the game on. A cut-scene goes on to the level through
 * PlotToLevel, while an ending clears the battle's pools, returns to the level select and destroys
 * its own object.
 */
#include "frontend/story/cut_scenes.h"

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "frontend/story/storyboard.h"
#include "platform/scene/component_registry.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

using Script = std::vector<Storyboard::Frame>;
using Turn = Storyboard::Turn;

// The pictures in assets/story/ move in time with these cues.
// clang-format off
const Script kKitten = {{3, {}, "Trouble_FullLoopVersion"}, {1.5}, {2}, {1.5}, {2}, {2}, {2.5}, {4}, {3}};

// A cue is an offset into its own frame and a sound. The frame lengths add up to 19.5, so a
// changed length shifts all the frames after it.
const Script kHayloft = {
    {3, {}, "Trouble_FullLoopVersion"},
    {2.5, {{0.6, "se_first_ef02"}}},
    {2, {{0.01, "se_first_tavoshuijiao"}, {0.2, "se_first_mama"}}},
    {1, {{0.01, "se_boss_yazidawang08"}, {0.1, "se_hit0001"}, {0.22, "se_hit0001"}}},
    {1.5, {{0.1, "se_first_mam3"}, {0.2, "se_first_ef04"}}},
    {2.5, {{0.2, "se_boss_yazidawang02"}}},
    {4},
    {3, {{0.01, "se_first_zhuanchang"}}},
};

// A cue stands for one playing of its sound, so a repeated sound is listed once for each time: six
// times here, from 2 to 3.3.
const Script kDucklings = {
    {3, {{0.01, "se_boss_yazidawang10"}, {2, "se_boss_yazidawang03"}}, "bgm_plot02"},
    {7, {{2, "se_jq_ef01"}, {2.2, "se_jq_ef01"}, {2.5, "se_jq_ef01"}, {2.8, "se_jq_ef01"}, {3.1, "se_jq_ef01"},
         {3.3, "se_jq_ef01"}, {5, "se_first_zhuanchang"}}},
};

// Cues need not stand in order of time: 0.3 comes after 0.6 here. Each offset in these scripts is
// shorter than its frame.
const Script kGuard = {
    {4, {{0.02, "se_first_ef01"}, {0.1, "se_tavo_hit"}, {0.01, "se_first_dianshi"}, {0.4, "se_tavo_hit"},
         {0.5, "se_jq1_3_mao5"}, {0.6, "se_tavo_hit"}, {0.3, "se_tavo_hit"}, {2, "se_jq_ef01"}},
     "Trouble_FullLoopVersion"},
    {3, {{0.1, "se_jq_ef01"}, {0.02, "se_first_ef05"}, {1, "se_boss_hema03"}}},
    {1.5, {{0.01, "se_boss_baolituboshu_run"}}},
    {3, {{0.01, "se_first_zhuanchang"}, {1.5, "se_jq_ef03"}}},
};

const Script kTiger = {
    {7, {{2.4, "se_first_ef02"}, {4, "se_fire022"}, {6, "se_ming_xiao"}, {5.3, "se_first_zhuanchang"}}, "bgm_plot03"},
};

const Script kWhale = {
    {8, {{0.1, "se_jq_ming_daxiao"}, {2.2, "se_first_ef02"}, {2.4, "se_first_mam3"}, {3.7, "se_jq_ef003"},
         {3.9, "se_jq_ef001"}, {4.5, "se_boss_baolituboshu_run"}, {6.3, "se_jq_ef002"}},
     "bgm_plot03"},
};

// The music is named on the first frame only; the later two name none.
const Script kLonelyFeast = {
    {10, {{0.1, "se_first_dianshi3"}, {6.5, "se_first_mam3"}, {6.6, "se_first_mama2"}, {6.7, "se_first_mama"}},
     "bgm_plot04"},
    {6.5, {{0.01, "se_first_ef05"}, {3.2, "se_jq_ming_dahan"}, {5.2, "se_jq_ming_dahan"}}},
    {4, {{0.7, "se_jq_ming_dahan"}, {1, "se_first_zhuanchang"}, {0.5, "se_tavo_hit"}}},
};

const Script kHug = {
    {9, {{0.01, "se_JuqingOver02_01"}, {3.4, "se_JuqingOver02_02"}, {4, "se_jq_ef01"}, {4.3, "se_jq_ef01"},
         {4.45, "se_jq_ef01"}}},
};

// Only the last frame names any music. At 25 it is also the longest, more than half of the 44 in
// all.
const Script kSupper = {
    {3, {{0.01, "se_jq_fine_bg01"}, {2.5, "se_jq_fine_goujiao01"}}},
    {6, {{0.01, "se_JuqingOver02_01"}, {0.5, "se_jq_fine_tavo01"}, {3.2, "se_first_ef02"}, {4.7, "se_jq_ef01"},
         {2.5, "se_jq_fine_goujiao01"}}},
    {1, {{0.15, "se_jq_ef01"}, {0.1, "se_jq_mamaxiao2"}}},
    {2, {{0.6, "se_taavoo_tobosswin2"}, {0.8, "se_jq_ef01"}}},
    {7, {{0.7, "se_jq_mamaxiao"}, {0.02, "se_jq_fine_niaojiao01"}, {0.01, "se_jq_over2"}, {1.8, "se_jq_fine_baba01"},
         {2.4, "se_jq_ming_daxiao"}, {2.2, "se_jq_fine_tavo02"}, {3, "se_jq_over"}}},
    {25, {}, "bgm_m2"},
};
// clang-format on

template <const Script& script, Turn turn = Turn::Replace>
class CutScene : public Storyboard {
  // The script is a template argument, which makes each scene a type of its own for the registry.
  // It is bound by reference, so a script has to be an object at namespace scope.
  Sequence play() override {
    co_await showFrames(script, turn);
    game().PlotToLevel();
  }
};

template <const Script& script>
class Ending : public Storyboard {
  // The order matters: the pools are emptied while the units are still at hand, then the level
  // select is called up, and the object goes last, because this sequence belongs to it.
  Sequence play() override {
    co_await showFrames(script);
    game().bossUnit->DeletPool();
    game().bgUnit->DeletPool();
    game().INGAME_Level();
    co_await Wait{0.5};  // Until the loading screen covers it.
    object().destroy();
  }
};

}  // namespace

// The first scene alone is played with Turn::Overlay; the other cut-scenes take the default,
// Turn::Replace. A new scene needs its script above and a line here, under a name not used yet.
void addCutScenes(ComponentRegistry& registry) {
  registry.add<CutScene<kKitten, Turn::Overlay>>("Plot1_3");
  registry.add<CutScene<kHayloft>>("Plot2_3");
  registry.add<CutScene<kDucklings>>("Plot3_3");
  registry.add<CutScene<kGuard>>("Plot5_2");
  registry.add<CutScene<kTiger>>("Plot6_3");
  registry.add<CutScene<kWhale>>("Plot7_3");
  registry.add<CutScene<kLonelyFeast>>("Plot8_2");
  registry.add<Ending<kHug>>("Finish");
  registry.add<Ending<kSupper>>("Finish8_3");
}

}  // namespace lark
