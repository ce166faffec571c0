#pragma once

#include <array>

// What the chapters' files give: for each boss a script in body/ and one in brain/, and for each stage a schedule.
namespace lark {

class Schedule;
class Schema;
struct BodyScript;
struct BrainScript;

using ChapterSchedule = std::array<void (*)(Schedule&), 3>;

extern const BodyScript kOwlBody, kCatBody, kGhostBody;
extern const BrainScript kOwlBrain, kCatBrain, kGhostBrain;
extern const ChapterSchedule kChapter1Schedule;
void listChapter1Timelines(Schema& s);

}  // namespace lark
