/*
 * Starts the game and then drives it frame by frame. `onStart` hooks the heroine's death and score
 * to the battle code and launches the opening sequences; from then on `onFrame` polls flags and
 * calls the matching operation in a fixed order. Sequences tied to a battle go through
 * `startTransition`, which keeps their handles so that `cancelTransitions` can end them together.
 */
#include "core/game.h"

#include <stdexcept>
#include <utility>

#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/panel_level_up.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/system/crash_reporter.h"
#include "platform/system/screen.h"
#include "platform/ui/captions.h"
#include "publisher/velmo_game_demo.h"
#include "publisher/velmo_sdk.h"

namespace lark {
namespace {

constexpr int kTargetFrameRate = 300;
constexpr float kCursorRestSeconds = 4;
constexpr Vec3 kFlyOutVelocity{4, 0, 0};
constexpr float kCautionSeconds = 3;
constexpr float kAdviceUpSeconds = 0.5f;

// Clears the flag before the handler runs, so a request raised again inside the handler survives
// until the next frame.
bool take(bool& request) { return std::exchange(request, false); }

Sequence AdviceToReady(Game& game) {
  game.PanelAdvice->show();
  game.status = Game::GAME_STATUS::Advice;
  co_await Wait{6};
  game.PanelAdvice->hide();
  game.ReadSet();
  co_await Wait{0.5};
  velmosdk::VelmoSDK::login();
}

}  // namespace

void Game::onCreate() {
  VelmoGameDemo::VelmoGameDemo_->submitGameProgressPoint("打开游戏", "");
  loadSettings();
}

void Game::onStart() {
  InitCrashReporter();
  screen().orientations = {.portrait = false, .portraitUpsideDown = false};
  screen().neverSleeps = true;
  screen().targetFrameRate = kTargetFrameRate;

  heroine().OnDeath.add([] { game().Player_OnDeath(); });
  heroine().OnScore = [](int score) { game().OnPlayerScore(score); };
  TimeStart = false;
  LvButtonUpdate = true;
  if (IsBanshu) LEVELopenAll();

  // Every launch starts in Chinese. Editions for other countries then offer the language chooser.
  LanguageNum = UILanguage::zh_CN;
  // Neither sequence goes through `startTransition`, so `cancelTransitions` leaves both running.
  startSequence(AdviceToReady(*this));
  startSequence(warmBattleSoon());
}

// While the advice is read, once it is up: the launch is then not held up.
Sequence Game::warmBattleSoon() {
  co_await Wait{kAdviceUpSeconds};
  warmBattle();
}

void Game::onFrame(float dt) {
  if (take(TouchUpdateNow)) UpdateTouch(true);
  if (take(LoadBullet_start)) LoadBullet();
  if (take(SaveBullet_start)) SaveBullet();
  if (take(CanBeCareful)) startSequence(showFor(hud().BeCareful, kCautionSeconds));
  if (timestart) {
    time += dt;
    setText(time_ui, static_cast<int>(time));
  }
  // Not taken here: the call repeats on every frame while the flag stays up.
  if (IsWarning) Taps_Warning();
  if (take(LvPageUpdate)) LevelPage();
  if (take(ChapterCanUpdate)) ChapterUpdate();
  UI_TEXT();
  if (take(LvButtonUpdate)) LevelOpen();
  // Comes after the level-select requests above, so that the focus lands on buttons they have
  // already updated.
  if (focusAfterRedraw_) focusOn(std::exchange(focusAfterRedraw_, {}));
  WIN();
  panellevelup->TipsOn();
  // `playEnding` holds this flag for 3 seconds, which carries her about 12 units along x.
  if (AllWin_PlaYerMOVE) heroine().object().moveBy(kFlyOutVelocity * dt);
}

void Game::onAfterFrame(float /*dt*/) {
  if (isChosen(LanguageNum)) captions().setLanguage(static_cast<int>(LanguageNum));
}

// Hides the cursor while the mouse rests.
void Game::onStep(float dt) {
  const Vec2 position = input().mousePosition();
  // Stores the new position and compares the old one in a single step.
  if (std::exchange(oldMousePosition_, position) == position) {
    mouseStillTime_ += dt;
    if (mouseStillTime_ >= kCursorRestSeconds) screen().cursorVisible = false;
  } else if (mouseStillTime_ != 0) {
    mouseStillTime_ = 0;
    screen().cursorVisible = true;
  }
}

SequenceHandle Game::startTransition(Sequence sequence) {
  // Drops finished handles first, or the list would grow with each transition.
  std::erase_if(transitions_, [](SequenceHandle each) { return !each.running(); });
  const SequenceHandle started = startSequence(std::move(sequence));
  transitions_.push_back(started);
  return started;
}

// Also takes down whatever the cancelled sequences would have.
void Game::cancelTransitions() {
  for (const SequenceHandle each : std::exchange(transitions_, {})) each.cancel();
  for (const ObjectRef& panel : {PanelLoading, PanelLoading_tolevel, PanelReadGo, PlotPoint}) panel->hide();
  if (Plot_obj_save) Plot_obj_save->destroy();
  holdLevelSelect(false);
  // Cancelling `playEnding` midway skips the line that clears this, and she would go on flying.
  AllWin_PlaYerMOVE = false;
}

void Game::InitCrashReporter() {
  crashReporter().initialise(crashReporterId);
  crashReporter().setDebugMode(true);
  crashReporter().enable();
}

// A debug switch: makes an error on purpose, to show where errors end up.
void Game::TestCrashReporter() {
  try {
    // `at` checks the index and throws when there are fewer than two elements; plain indexing
    // would not.
    numbers_.at(1) = 0;
  } catch (const std::out_of_range& error) {
    logLine(error.what());
    exception_ += std::string(error.what()) + '\n';
  }
}

}  // namespace lark
