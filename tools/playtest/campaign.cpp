// The story from an empty save, played as a person would: with clicks in the menus and the pilot's keys in battle.

#include <fmt/core.h>

#include "core/game.h"
#include "frontend/level_morvane.h"
#include "platform/system/enum_names.h"
#include "platform/ui/button.h"
#include "playtest/commands.h"
#include "playtest/play_stage.h"

namespace lark {
namespace {

using Result = StageReport::Result;
using Status = Game::GAME_STATUS;

constexpr double kLongestWait = 300;
constexpr int kMostContinuesInAStage = 30;
// Indexed by the difficulty less one: 1 is "easy", 3 is "hard".
constexpr const char* kDifficultyButtons[] = {"easy", "normal", "hard"};
// In the order in which she wants them.
constexpr const char* kWares[] = {"petals", "hp", "leaves", "dew", "sp", "lark", "whirl", "bloom", "pets", "melee"};

// The menus did not lead where they should.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Drives one HeadlessGame through the story. play repeats the same round for each stage: shop,
// start, fight, return to the menu. The helpers act through choose and await, which throw Stuck
// when the game does not get where it should, so no step has to pass a failure back by hand.
class Campaign {
 public:
  Campaign(HeadlessGame& headless, const Request& request) : headless_(headless), request_(request) {}

  Result play() {
    beginStory();
    for (int stage = 1; stage <= request_.lastStage; ++stage) {
      shop();
      start(stage);
      if (const Result result = fightToTheEnd(stage); result != Result::won) return result;
      returnToMenu(headless_);
      awaitLevelSelect();
      // A win must have opened at least this stage; otherwise the next round would look for a
      // button that may not be there.
      if (game().level_open_Num < stage) throw Stuck(fmt::format("the win of stage {} was not kept", stage));
      ++stagesWon;
      headless_.events.clear();  // Or they would be most of the memory used.
    }
    return Result::won;
  }

  int stagesWon = 0, continues = 0, purchases = 0;

 private:
  // Turns a wait that runs out into Stuck, with `what` as the subject of the message.
  void await(std::string_view what, const std::function<bool()>& done) {
    if (!headless_.waitUntil(done, kLongestWait)) throw Stuck(fmt::format("{} never came", what));
  }

  // The button must already exist, as it is looked up before the wait; only its becoming usable is
  // waited for.
  void choose(const std::string& path) {
    const Button& button = headless_[path].get<Button>();
    await(path, [&] { return button.isUsable(); });
    headless_.wait(0.5);  // Its panel may still be coming in.
    headless_.click(path);
    headless_.wait(0.5);
  }

  void awaitLevelSelect() {
    await("the level select", [] { return game().status == Status::Level; });
    // Gives the unlocking time to begin. Checked at once, its object might not be active yet, and
    // the wait below would end too early.
    headless_.wait(2);
    await("the end of the unlocking", [] { return !game().LVOpenAni_zhezhao->isActive(); });
  }

  void beginStory() {
    // Maps any seed to 1 up to kLanguageCount: seed 1 gives language_1, and seed 0 gives the last
    // one. Adding the count before taking one away keeps seed 0 from going below zero.
    choose(fmt::format("language_{}", (request_.game.seed + kLanguageCount - 1) % kLanguageCount + 1));
    choose("Login_Start");
    choose("P_ModeSelection/story");
    choose(std::string("P_DifficultySelection/") + kDifficultyButtons[request_.game.difficulty.value_or(2) - 1]);
    awaitLevelSelect();
  }

  // Makes one pass over the wares, so a visit buys each at most once, and only those whose marker
  // is active. When the shop's button is not usable, the visit is skipped without an error.
  void shop() {
    if (!headless_["Level_To_LevelUp"].get<Button>().isUsable()) return;
    choose("Level_To_LevelUp");
    for (const std::string ware : kWares) {
      if (!headless_["ware_" + ware + "/marker"].isActive()) continue;
      const int before = game().score_Weapon;
      choose("ware_" + ware);
      choose("page_" + ware + "/buy");
      choose("LvUpSure/close");
      // A sale must lower the score it is paid from; if it has not, the clicks went astray.
      if (game().score_Weapon >= before) throw Stuck(fmt::format("the shop did not sell {}", ware));
      ++purchases;
    }
    choose("LevelUp_To_Level");
  }

  void start(int stage) {
    if (stage > kFirstEndingStage && game().ChapterNumIng == 1) choose("Chapter02");
    // Turns only forward. If the level select already stands on the stage's page, the count is
    // zero and nothing is clicked.
    for (int turns = pageOfStage(stage) - game().PageNum; turns > 0; --turns) choose("Bullte_Right");
    choose(stageName("BulletLevel", stage));
    choose("Level_LvStart");
    await(fmt::format("stage {}", stage), [=] { return game().TimeStart && currentStage() == stage; });
  }

  Result fightToTheEnd(int stage) {
    const StageOptions options{.stage = stage, .pilot = request_.pilot, .seconds = request_.seconds};
    // `taken` starts anew for each stage, while `continues` adds up over the campaign. With a
    // limit of 30 there are at most 31 fights, and the loss of the last is returned. Any result
    // but a loss ends the loop at once.
    for (int taken = 0;; ++taken, ++continues) {
      const Result result = fight(headless_, options).result;
      if (result != Result::lost || taken == kMostContinuesInAStage) return result;
      choose("GameOver_Continue");
    }
  }

  HeadlessGame& headless_;
  const Request& request_;
};

}  // namespace

ExitCode runCampaign(const Request& request, Report& report) {
  HeadlessOptions options = request.game;
  // Only the copy is cleared; beginStory still reads the choice from `request`, with 2, normal, if
  // none was given.
  options.difficulty.reset();  // It is chosen on the title.
  HeadlessGame headless(options);
  Campaign campaign(headless, request);
  // Stands if play throws Stuck, so a run that lost its way is reported as a timeout, with the
  // counts it had reached.
  Result result = Result::timeout;
  try {
    result = campaign.play();
  } catch (const Stuck& stuck) {
    // Must come before report.close, which takes over the game's count of faults.
    trace(EventKind::fault, stuck.what());
  }
  report.close(headless);
  report.add("result", Data::ofText(std::string(enumName(result))));
  report.add("stages_won", campaign.stagesWon);
  report.add("continues", campaign.continues);
  report.add("purchases", campaign.purchases);
  return result == Result::won ? ExitCode::Done : ExitCode::NotDone;
}

}  // namespace lark
