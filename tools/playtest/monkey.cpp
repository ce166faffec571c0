// Random input on every screen. The pilot takes a turn now and then, since chance alone would never win a stage.

#include <fmt/core.h>

#include <random>

#include "core/game.h"
#include "core/save_data.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/system/bridge.h"
#include "platform/system/enum_names.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "playtest/commands.h"
#include "playtest/play_stage.h"

namespace lark {
namespace {

constexpr double kUsualSeconds = 1800;
// Longer than any cut-scene or ending, which take no input.
constexpr double kLongestOnOneScreen = 400;
// In seconds of game time; a turn lasts from 0 to 299.
constexpr int kLongestPilotTurn = 300;

// Return is listed twice, which gives it 2 chances in 20.
constexpr const char* kKeys[] = {"Return", "Return", "Escape", "Up", "Down", "Left", "Right", "W", "A",     "S",
                                 "D",      "J",      "K",      "L",  "U",    "I",    "O",     "H", "Space", "Tab"};
constexpr const char* kControls[] = {"a",      "b",       "x",     "y",     "start",        "dpup",         "dpdown",
                                     "dpleft", "dpright", "leftx", "lefty", "leftshoulder", "rightshoulder"};

// Draws all its choices from one generator seeded with the game's seed, so a run can be repeated
// by giving the same seed. `act` makes one random move and lets some time pass; `trouble` must be
// called after each, as it compares the game with what it saw the time before.
class Monkey {
 public:
  explicit Monkey(HeadlessGame& headless) : headless_(headless), random_(headless.options().seed) {}

  // From an empty save, from a stage of the story, or from the last one.
  void begin() {
    // Seed 3 gives 0, the empty save; seed 1 gives a random story stage; seed 2 gives the last
    // stage.
    const std::uint32_t kind = headless_.options().seed % 3;
    if (kind > 0) headless_.startStage(kind == 1 ? 1 + below(kStoryStages) : kStoryStages);
  }

  void act() {
    // clang-format off
    switch (below(8)) {
      case 0: case 1: headless_.press(oneOf(kKeys)); break;
      // Only fed, without a frame of its own. It is a press one time in three and otherwise a
      // release, so a key can stay down through later moves.
      case 2: input().feed(KeyEvent{oneOf(kKeys), below(3) == 0}); break;
      case 3: input().feed(ControllerEvent{oneOf(kControls), static_cast<float>(below(3) == 0)}); break;
      case 4: input().feed(FingerEvent{below(3), static_cast<FingerPhase>(below(3)), somewhere()}); break;
      case 5: headless_.clickAt(somewhere()); break;
      // Cases 6 and 7, so a quarter of the moves aim at a button.
      default: headless_.clickAt(onAButton());
    }
    // clang-format on
    if (below(200) == 0) input().feed(FocusLostEvent{});
    if (onAndroid() && below(400) == 0) bridge().post("onLogoutSuccess", "{}");  // The publisher's, at any moment.
    // A quarter of the waits last 0 to 1.9 seconds, the others 0.05, which is 3 frames at 60 a
    // second.
    headless_.wait(below(4) == 0 ? below(20) * 0.1 : 0.05);
    if (game().TimeStart && game().status == Game::GAME_STATUS::InGame && below(40) == 0) letThePilotFly();
  }

  // What has gone wrong, if anything.
  std::optional<std::string> trouble() {
    // `exchange` returns the status of the previous call, so the clock restarts only when the
    // status has changed since then.
    if (std::exchange(status_, game().status) != game().status) changedAt_ = headless_.seconds();
    if (headless_.seconds() - changedAt_ > kLongestOnOneScreen) {
      return fmt::format("no input leads on from {}", enumName(status_));
    }
    const int won = SaveData::get(SaveKey::level_open_Num);
    const bool saveDeleted = SaveData::get(SaveKey::FirstStartNum) == 0;
    // Going from 5 stages won to 3 is trouble, unless the save was deleted, which the cleared
    // FirstStartNum shows. The new number is remembered in either case.
    if (std::exchange(stagesWon_, won) > won && !saveDeleted) return "progress was lost";
    return {};
  }

 private:
  static bool onAndroid() { return game().gametype == GameType::Android || game().gametype == GameType::Android_China; }

  // From 0 to `count` - 1; `count` must be above zero. The remainder is taken by hand because the
  // standard fixes the numbers of mt19937 but not those of its distributions.
  int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

  template <std::size_t N>
  const char* oneOf(const char* const (&names)[N]) {
    return names[below(N)];
  }

  Vec2 somewhere() {
    const int x = below(headless_.options().width);
    return {x, below(headless_.options().height)};
  }

  Vec2 onAButton() {
    std::vector<Vec2> places;
    for (Object* root : Scene::current().roots()) {
      root->forTree([&](Object& each) {
        if (each.isActive() && each.find<Button>()) places.push_back(screenCentreOf(each));
      });
    }
    // With no active button on the screen, any point will do.
    return places.empty() ? somewhere() : places[below(static_cast<int>(places.size()))];
  }

  void letThePilotFly() {
    input().feed(FocusLostEvent{});  // Lets go of everything.
    headless_.frame();
    // Losing the focus may have taken the game out of play, and the pilot needs it running.
    if (game().status != Game::GAME_STATUS::InGame) headless_.press("Escape");
    // The limit is a point on the game's clock, not a length, hence the sum.
    fight(headless_, {.seconds = headless_.seconds() + below(kLongestPilotTurn)});
    // `trouble` isn't called during the turn, so its time must not count towards the limit for one
    // screen.
    changedAt_ = headless_.seconds();
  }

  HeadlessGame& headless_;
  std::mt19937 random_;
  Game::GAME_STATUS status_{};
  double changedAt_ = 0;
  int stagesWon_ = 0;
};

}  // namespace

ExitCode runMonkey(const Request& request, Report& report) {
  HeadlessGame headless(request.game);
  Monkey monkey(headless);
  monkey.begin();
  // Stops at the first fault. What `trouble` finds is traced as a fault too, so it reaches the
  // game's count through the listener and ends the loop in the same way.
  while (headless.seconds() < request.seconds.value_or(kUsualSeconds) && headless.faults() == 0) {
    monkey.act();
    // Keeps the record from growing through a long run; the fault count is not affected.
    headless.events.clear();
    if (const auto trouble = monkey.trouble()) trace(EventKind::fault, *trouble);
  }
  report.close(headless);
  return ExitCode::Done;
}

}  // namespace lark
