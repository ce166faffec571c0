#pragma once

// What the chapters' files give: for each boss a script in body/ and one in brain/, and for each stage a schedule.
namespace lark {

class Schedule;
class Schema;
struct BodyScript;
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

// --- Reed River

// --- Windy Peaks

// --- Lantern Town

// --- Glowing Burrows

// --- Coral Sea

// --- Tiger's Palace

}  // namespace lark
