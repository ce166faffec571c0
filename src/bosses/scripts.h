/*
 * Declares in one place the constants and functions by which the chapters' sources are reached
 * from outside. A const at namespace scope is private to its source unless an extern declaration
 * comes first, so a source that defines one of these must include this header, as the palace
 * guards' does through schedule.h. The brains are tables that name coroutines and movers; the
 * schedules are plain function pointers.
 */
#pragma once

// What the chapters' files give: for each boss a script in body/ and one in brain/, and for each stage a schedule.
namespace lark {

// Forward declarations are enough here, because references and extern constants do not need the
// complete type; code that reads a script's members does.
class Enemy_boss;
class Schedule;
class Schema;
struct BodyScript;
// Brings together a boss's entry, its cycle and, where wanted, a patrol and the movers that act on
// raised flags; kHippoBrain fills in just the first two.
struct BrainScript;

using StageSchedule = void (*)(Schedule&);

// Null for a stage without one.
StageSchedule scheduleOf(int stage);
// Makes every boss's timelines callable by name.
void listTimelines(Schema& s);

// --- Larkspur Meadow
extern const BodyScript kOwlBody, kCatBody, kGhostBody;
extern const BrainScript kOwlBrain, kCatBrain, kGhostBrain;
extern const StageSchedule kSchedule1_1, kSchedule1_2, kSchedule1_3;
void listChapter1Timelines(Schema& s);

// --- Harvest Farm
extern const BodyScript kPigBody, kStoveDogBody, kWatchdogBody;
extern const BrainScript kPigBrain, kStoveDogBrain, kWatchdogBrain;
extern const StageSchedule kSchedule2_1, kSchedule2_2, kSchedule2_3;
void listChapter2Timelines(Schema& s);

// --- Reed River
extern const BodyScript kCrocodileBody, kFishBody, kDuckBody;
extern const BrainScript kCrocodileBrain, kFishBrain, kDuckBrain;
extern const StageSchedule kSchedule3_1, kSchedule3_2, kSchedule3_3;
void listChapter3Timelines(Schema& s);

// --- Windy Peaks
extern const BodyScript kHedgehogBody, kBullBody, kGoatBody;
extern const BrainScript kHedgehogBrain, kBullBrain, kGoatBrain;
extern const StageSchedule kSchedule4_1, kSchedule4_2, kSchedule4_3;
void listChapter4Timelines(Schema& s);

// --- Lantern Town
extern const BodyScript kRedPandaBody, kTigerHeadBody, kFireCatBody, kSilverFoxBody, kSpareBody;
extern const BrainScript kRedPandaBrain, kTigerHeadBrain, kFireCatBrain, kSilverFoxBrain;
extern const BrainScript kSpareFlyerBrain, kSpareWalkerBrain;
// This chapter's third schedule, kSchedule5_3, stands with the way home's bosses and their own
// timeline list.
extern const StageSchedule kSchedule5_1, kSchedule5_2;
void listChapter5Timelines(Schema& s);
extern const BodyScript kSlothBody, kRedMouseBody, kBlueMouseBody, kMotherMonsterBody, kMotherBody;
extern const BrainScript kSlothBrain, kRedMouseBrain, kBlueMouseBrain, kMotherMonsterBrain, kMotherBrain;
extern const StageSchedule kSchedule5_3;
void listWayHomeTimelines(Schema& s);

// --- Glowing Burrows
extern const BodyScript kMarmotBody, kQueenBody, kBigRabbitBody;
extern const BrainScript kMarmotBrain, kQueenBrain, kBigRabbitBrain;
extern const StageSchedule kSchedule6_1, kSchedule6_2, kSchedule6_3;
void listChapter6Timelines(Schema& s);

// --- Coral Sea
extern const BodyScript kCarpBody, kBonefishBody, kSharkBody, kFishBabyBody;
extern const BrainScript kCarpBrain, kBonefishBrain, kSharkBrain, kFishBabyBrain;
extern const StageSchedule kSchedule7_1, kSchedule7_2, kSchedule7_3;
void listChapter7Timelines(Schema& s);
// Seats the fish king's baby on the shark.
void Shayu_YuwangbaobaoInit(Enemy_boss& shark);

// --- Tiger's Palace
extern const BodyScript kToucanBody, kWolfBody, kKungFuRabbitBody, kHippoBody, kWhiteCatBody, kBlackCatBody, kLokiBody;
// These three fight under kSchedule8_1, and the four on the next line under kSchedule8_2.
extern const BrainScript kToucanBrain, kWolfBrain, kKungFuRabbitBrain;
extern const BrainScript kHippoBrain, kWhiteCatBrain, kBlackCatBrain, kLokiBrain;
extern const StageSchedule kSchedule8_1, kSchedule8_2;
void listPalaceGuardTimelines(Schema& s);
extern const BodyScript kBellBody, kElephantBody, kRoosterBody, kChefBody, kPalaceTigerHeadBody, kMingBody;
// kMingBrain shares its movers, duellistMovers, with kLokiBrain.
extern const BrainScript kBellBrain, kElephantBrain, kRoosterBrain, kChefBrain, kPalaceTigerHeadBrain, kMingBrain;
extern const StageSchedule kSchedule8_3;
void listFeastTimelines(Schema& s);
void listMingTimelines(Schema& s);

}  // namespace lark
