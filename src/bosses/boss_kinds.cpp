/*
 * Ties each kind of boss and each stage to its data. A row of kKinds joins a body script and a
 * brain script to what Enemy_boss::Die and reportDeath read: flag, cry, framing, stage,
 * achievement and HUD bar. bossKind finds the row for a kind, scheduleOf turns a stage number into
 * a schedule, and listTimelines gathers the timelines of the separate files into one Schema. A new
 * boss needs its own ENEMY_TYPE, a BossFlag and a row here, or looking it up ends in a fault.
 */
#include "bosses/boss_kinds.h"

#include "bosses/scripts.h"
#include "platform/system/log.h"

namespace lark {
namespace {

using enum BossFlag;
using enum ENEMY_TYPE;
using enum Framing;
using enum SaveKey;

// Stands for an empty framing, on which reportDeath calls BossDead_Cam. That differs from Free,
// which makes no camera call there. In the rows below, fields left off at the end take the
// defaults of BossKind: stage 0, no achievement and bar 0. A row that sets a later field must fill
// in those before it, so `0, {}, 1` means no stage to report, no achievement and bar 1.
constexpr std::nullopt_t kStepIn = std::nullopt;

// clang-format off
const BossKind kKinds[] = {
    // Larkspur Meadow
    {SWING_BOSS1_1, kOwlBody, kOwlBrain, boss1_1death, "se_boss_maotouying_dead", kStepIn, 1, SteamAchi_FirstWin},
    {SWING_BOSS1_2, kCatBody, kCatBrain, boss1_2death, "se_boss_daguaimao_dead", kStepIn, 2},
    {SWING_BOSS1_3, kGhostBody, kGhostBrain, boss1_3death, "se_boss_daguaimao_dead", Close, 3, SteamAchi_TigerCat},

    // Harvest Farm
    {SWING_BOSS2_1, kPigBody, kPigBrain, boss2_1death, "se_boss_haodazhutou01", kStepIn, 4},
    {SWING_BOSS2_2, kStoveDogBody, kStoveDogBrain, boss2_2death, "se_boss_nuanlugou02", kStepIn, 5},
    {SWING_BOSS2_3, kWatchdogBody, kWatchdogBrain, boss2_3death, "se_boss_boli_dead", Close, 6, SteamAchi_Watchdog},

    // Reed River
    {SWING_BOSS3_1, kCrocodileBody, kCrocodileBrain, boss3_1death, "se_boss_fengganeyuwang01_2", kStepIn, 7},
    {SWING_BOSS3_2, kFishBody, kFishBrain, boss3_2death, "se_boss_dayu04", Stage, 8},
    {SWING_BOSS3_3, kDuckBody, kDuckBrain, boss3_3death, "se_boss_yazidawang03", Close, 9, SteamAchi_DuckKing},

    // Windy Peaks
    {SWING_BOSS4_1, kHedgehogBody, kHedgehogBrain, boss4_1death, "se_boss_ciweidawang01", kStepIn, 10},
    {SWING_BOSS4_2, kBullBody, kBullBrain, boss4_2death, "se_boss_niuniu05", kStepIn, 11},
    {SWING_BOSS4_3, kGoatBody, kGoatBrain, boss4_3death, "se_boss_shanyangwang03", Close, 12},

    // Lantern Town
    {SWING_BOSS5_1,   kRedPandaBody,  kRedPandaBrain,    boss5_1death,   "se_boss_xiaoxiongmao_dead", kStepIn},
    {SWING_BOSS5_1_2, kSpareBody,     kSpareFlyerBrain,  boss5_1_2death, nullptr,                     kStepIn},
    {SWING_BOSS5_1_3, kTigerHeadBody, kTigerHeadBrain,   boss5_1_3death, "se_jiao06",                 Close,   13},
    {SWING_BOSS5_2,   kFireCatBody,   kFireCatBrain,     boss5_2death,   "se_boss_daguaimao02",       kStepIn},
    {SWING_BOSS5_2_2, kSpareBody,     kSpareWalkerBrain, boss5_2_2death, nullptr,                     kStepIn},
    {SWING_BOSS5_2_3, kSilverFoxBody, kSilverFoxBrain,   boss5_2_3death, "se_boss_yinhujuguai01",     Close,   14},
    {SWING_BOSS5_3,     kSlothBody,         kSlothBrain,         boss5_3death,     "se_boss_shuxiong01",    kStepIn},
    {SWING_BOSS5_3_2,   kRedMouseBody,      kRedMouseBrain,      boss5_3_2death,   "se_boss_laoshu02",      Framing::Boss, 0, {}, 1},
    {SWING_BOSS5_3_2_2, kBlueMouseBody,     kBlueMouseBrain,     boss5_3_2_2death, "se_boss_laoshu02",      kStepIn},
    {SWING_BOSS5_3_3,   kWatchdogBody,      kWatchdogBrain,      boss5_3_3death,   "se_boss_boli_dead",     Wide, 0, {}, 1},
    {SWING_BOSS5_3_3_2, kMotherMonsterBody, kMotherMonsterBrain, boss5_3_3_2death, "se_boss_mamaguai_dead", Framing::Boss},
    {SWING_BOSS5_3_4,   kMotherBody,        kMotherBrain,        boss5_3_4death,   "se_boss_mama_dead",     Free, 15, SteamAchi_Mama},

    // Glowing Burrows
    {SWING_BOSS6_1, kMarmotBody, kMarmotBrain, boss6_1death, "se_boss_baolituboshu02", Close, 16},
    {SWING_BOSS6_2, kQueenBody, kQueenBrain, boss6_2death, "se_boss_tunvwang03", Close, 17},
    {SWING_BOSS6_3, kBigRabbitBody, kBigRabbitBrain, boss6_3death, "se_boss_daguaitu02", Close, 18},

    // Coral Sea
    {SWING_BOSS7_1,   kCarpBody,     kCarpBrain,     boss7_1death,   "se_boss_liyuwang02",     Close, 19},
    {SWING_BOSS7_2,   kBonefishBody, kBonefishBrain, boss7_2death,   "se_boss_liyuwang02",     Close, 20},
    {SWING_BOSS7_3,   kSharkBody,    kSharkBrain,    boss7_3death,   "se_boss_shayu01",        Close, 21},
    {SWING_BOSS7_3_2, kFishBabyBody, kFishBabyBrain, boss7_3_2death, "se_boss_yuwangbaobao01", Close, 21},

    // Tiger's Palace
    {SWING_BOSS8_1,   kToucanBody,       kToucanBrain,       boss8_1death,   "se_boss_dazuiniao01",  Free},
    {SWING_BOSS8_1_2, kWolfBody,         kWolfBrain,         boss8_1_2death, "se_boss_huilang_dead", Free, 0, {}, 1},
    {SWING_BOSS8_1_3, kKungFuRabbitBody, kKungFuRabbitBrain, boss8_1_3death, "se_boss_daguaitu01",   Free, 0, {}, 2},
    {SWING_BOSS8_2,   kHippoBody,        kHippoBrain,        boss8_2death,   "se_boss_hema02",       Free},
    {SWING_BOSS8_2_2, kWhiteCatBody,     kWhiteCatBrain,     boss8_2_2death, "se_boss_xiaohei01",    Free},
    {SWING_BOSS8_2_3, kBlackCatBody,     kBlackCatBrain,     boss8_2_3death, "se_boss_xiaohei01",    Free, 0, {}, 1},
    {SWING_BOSS8_2_4, kLokiBody,         kLokiBrain,         boss8_2_4death, "se_loki_dead",         Close, 23},
    {SWING_BOSS8_3,     kBellBody,            kBellBrain,            boss8_3death,     "se_mozhong_02",             Free},
    {SWING_BOSS8_3_2,   kElephantBody,        kElephantBrain,        boss8_3_2death,   "se_jiao04",                 Free},
    {SWING_BOSS8_3_3,   kRoosterBody,         kRoosterBrain,         boss8_3_3death,   "se_boss_jinji02",           Close},
    {SWING_BOSS8_3_4,   kChefBody,            kChefBrain,            boss8_3_4death,   "se_boss_huyaochushi01",     Close},
    {SWING_BOSS8_3_5_2, kPalaceTigerHeadBody, kPalaceTigerHeadBrain, boss8_3_5_2death, "se_boss_laohuyaotou_atk01", Free},
    {SWING_BOSS8_3_5,   kMingBody,            kMingBrain,            boss8_3_5death,   "se_ming_dead",              Close, 24, {}, 1},
};
// clang-format on

}  // namespace

// Searches from the top, so the first of two rows for the same kind would win. Apart from
// NORMAL_ENEMY and SWING_ENEMY each kind has one row. The reference points into a table that lives
// as long as the program, so callers may keep it.
const BossKind& bossKind(ENEMY_TYPE kind) {
  for (const BossKind& row : kKinds) {
    if (row.kind == kind) return row;
  }
  // Must not return: no value follows it, and running off the end of a function that returns a
  // reference is undefined.
  fault(std::string("no boss is of kind ").append(enumName(kind)));
}

// Stages are numbered straight through, three to a chapter, so the number is (chapter - 1) * 3
// plus the place in the chapter. For 8-2 that is 7 * 3 + 2 = 23, the same number that Loki's row
// carries in kKinds. The two must agree, because reportStageWon compares a row's stage with the
// current one.
StageSchedule scheduleOf(int stage) {
  switch (stage) {
    // Larkspur Meadow
    case 1: return kSchedule1_1;
    case 2: return kSchedule1_2;
    case 3:
      return kSchedule1_3;

      // Harvest Farm
    case 4: return kSchedule2_1;
    case 5: return kSchedule2_2;
    case 6:
      return kSchedule2_3;

      // Reed River
    case 7: return kSchedule3_1;
    case 8: return kSchedule3_2;
    case 9:
      return kSchedule3_3;

      // Windy Peaks
    case 10: return kSchedule4_1;
    case 11: return kSchedule4_2;
    case 12:
      return kSchedule4_3;

      // Lantern Town
    case 13: return kSchedule5_1;
    case 14: return kSchedule5_2;
    // Of the six kinds of boss in 5-3 only SWING_BOSS5_3_4 carries 15 in its row. The others have
    // stage 0, so their deaths do not report the stage as won.
    case 15:
      return kSchedule5_3;

      // Glowing Burrows
    case 16: return kSchedule6_1;
    case 17: return kSchedule6_2;
    case 18:
      return kSchedule6_3;

      // Coral Sea
    case 19: return kSchedule7_1;
    case 20: return kSchedule7_2;
    case 21:
      return kSchedule7_3;

      // Tiger's Palace
    case 22: return kSchedule8_1;
    case 23: return kSchedule8_2;
    case 24: return kSchedule8_3;

    // A number outside 1 to 24, such as 0 or 25, gets a null schedule and not a fault as in
    // bossKind, so callers have to allow for it.
    default: return nullptr;
  }
}

// Passes the same Schema through one list function for each file of timelines. A new file of
// timelines needs its own call here.
void listTimelines(Schema& s) {
  listChapter1Timelines(s);
  listChapter2Timelines(s);
  listChapter3Timelines(s);
  listChapter4Timelines(s);
  listChapter5Timelines(s);
  listWayHomeTimelines(s);
  listChapter6Timelines(s);
  listChapter7Timelines(s);
  // The last chapter is split over several lists. This one covers the bosses of 8-1 and 8-2, and
  // Ming has his own below.
  listPalaceGuardTimelines(s);
  listFeastTimelines(s);
  listMingTimelines(s);
}

}  // namespace lark
