/*
 * Feeds input to the shared input state, runs frames of a test world and checks what actions,
 * axes, pointers and labels then report. Fed events wait for the next frame, and a press and
 * release of the same key or finger are split over two frames. The checks therefore read the state
 * of the frame just run. SdlControls puts SDL events through Devices instead of feeding input
 * directly, so its tests have to pump before they look.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "app/paths.h"
#include "platform/assets/data.h"
#include "platform/input/devices.h"
#include "platform/test_world.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The game's own controls, in an empty scene.
class Controls : public testing::Test {
 protected:
  // The file has to end in a newline, or the scene would run on in its last line.
  static std::string yaml() {
    std::ostringstream text;
    text << std::ifstream(defaultAssetsFolder() + "/input.yaml").rdbuf() << "Scene/start: {}\n";
    return text.str();
  }

  void frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) input().feed(event);
    world.frames(1);
  }

  // Pressed, held and released, as "ph-".
  static std::string stateOf(std::string_view action) {
    // The braces build a string of three characters. A new press reads "ph-", since its action
    // also counts as held in that frame; later frames of the same hold read "-h-".
    return {input().pressed(action) ? 'p' : '-', input().held(action) ? 'h' : '-',
            input().released(action) ? 'r' : '-'};
  }

  TestWorld world{yaml()};
};

TEST_F(Controls, TapsQuickerThanAFrameAreAllSeen) {
  for (bool down : {true, false, true, false}) input().feed(KeyEvent{"J", down});
  std::vector<std::string> states;
  for (int i = 0; i < 5; ++i) {
    frame();
    states.push_back(stateOf("Fire1"));
  }
  // The four changes take one frame each, and the fifth frame finds nothing left.
  EXPECT_THAT(states, ElementsAre("ph-", "--r", "ph-", "--r", "---"));
}

TEST_F(Controls, AnActionIsHeldUntilItsLastKeyIsLetGo) {
  frame({KeyEvent{"D", true}, KeyEvent{"Right", true}, KeyEvent{"S", true}});
  EXPECT_EQ(input().axis("Move Horizontal"), 1);
  EXPECT_EQ(input().axis("Move Vertical"), -1);
  // D is up, but the Right key still holds the action. W joins S, which is still down, so the
  // vertical axis is 1 - 1 = 0.
  frame({KeyEvent{"D", false}, KeyEvent{"W", true}});
  EXPECT_EQ(stateOf("Right"), "-h-");
  EXPECT_EQ(input().axis("Move Vertical"), 0);
  frame({KeyEvent{"Right", false}});
  EXPECT_EQ(stateOf("Right"), "--r");
}

TEST_F(Controls, AConsumedPressIsGoneForItsKeyAndForOtherActionsOnThatKey) {
  frame({KeyEvent{"Escape", true}, KeyEvent{"J", true}});
  EXPECT_TRUE(input().keyPressed("Escape") && input().pressed("Pause"));
  EXPECT_TRUE(input().consume("Cancel"));
  // Escape serves both Cancel and Pause, so taking its press for one leaves nothing for the other
  // or for a second consume.
  EXPECT_FALSE(input().consume("Cancel") || input().keyPressed("Escape") || input().pressed("Pause"));
  EXPECT_TRUE(input().pressed("Fire1"));
  frame({KeyEvent{"Escape", false}});
  frame({KeyEvent{"Escape", true}});
  EXPECT_TRUE(input().pressed("Cancel"));
}

TEST_F(Controls, AHeldDirectionRepeatsAfterAPauseEvenWhileTimeStandsStill) {
  setTimeScale(0);
  input().feed(KeyEvent{"Down", true});
  std::vector<int> repeats;
  for (int i = 0; i < 10; ++i) {
    world.frames(1, 0.07f);
    if (input().repeated("Down")) repeats.push_back(i);
  }
  // Frame 0 is the press itself. Frame 6 comes 6 * 0.07 = 0.42 s later and frame 8 another 0.14 s
  // after that, so the first wait is the longer one.
  EXPECT_THAT(repeats, ElementsAre(0, 6, 8));
}

TEST_F(Controls, LosingTheFocusReleasesEverythingAndClicksNothing) {
  frame({KeyEvent{"J", true}, ControllerEvent{"leftx", 1}, MouseButtonEvent{MouseButton::Left, true, {5, 5}}});
  frame({FocusLostEvent{}});
  EXPECT_EQ(stateOf("Fire1"), "--r");
  EXPECT_EQ(input().axis("Horizontal"), 0);
  ASSERT_EQ(input().pointers().size(), 1u);
  // The pointer is still listed in the frame of its release, and cancelled tells this release from
  // a click.
  EXPECT_TRUE(input().pointers()[0].released && input().pointers()[0].cancelled);
}

TEST_F(Controls, BlockedInputShowsOnlyReleases) {
  frame({KeyEvent{"J", true}});
  frame({KeyEvent{"J", false}, KeyEvent{"D", true}, FingerEvent{1, FingerPhase::Down, {5, 5}}});
  // Blocking hides what the frame has already taken in but does not forget it: D is still down, so
  // the next frame shows it as held, without a press.
  input().blockThisFrame();
  EXPECT_EQ(stateOf("Fire1"), "--r");
  EXPECT_EQ(stateOf("Right"), "---");
  EXPECT_EQ(input().axis("Horizontal"), 0);
  EXPECT_FALSE(input().pointers()[0].pressed);
  frame();
  EXPECT_EQ(stateOf("Right"), "-h-");
}

TEST_F(Controls, HintsNameTheFirstKeyAndButton) {
  EXPECT_EQ(input().keyLabel("Ok"), "Enter");
  EXPECT_EQ(input().keyLabel("Skill1"), "U");
  EXPECT_EQ(input().buttonLabel("Skill1"), "LB");
}

TEST(InputMap, AMistakeNamesItsLineAndTheNearestName) {
  const std::pair<const char*, const char*> cases[] = {
      {"actions: {Ok: {keys: [Retrun]}}", "'Return'"},
      {"actions: {Ok: {buttons: [strat]}}", "'start'"},
      {"actions: {Ok: {key: [J]}}", "'keys'"},
      {"{actions: {Up: {keys: [W]}}, axes: {Y: [Up, Upp]}}", "'Up'"},
      {"deadZone: 1", "less than 1"},
  };
  for (const auto& [yaml, hint] : cases) {
    const Data settings = parseYaml(yaml, "input.yaml");
    // Parsing stays outside the lambda, so the expected error has to come from building the map.
    EXPECT_THAT([&] { InputMap{settings}; },
                testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("input.yaml:1"), HasSubstr(hint))));
  }
}

// The same, fed by SDL's events as in a window.
class SdlControls : public Controls {
 protected:
  void pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event, {640, 360});
    frame();
  }

  static void touch(SDL_EventType type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
    SDL_PushEvent(&event);
  }

  Devices devices;
};

TEST_F(SdlControls, AControllerCanComePlayAndGo) {
  // Counts controllers that are already plugged in, so that the checks below can be relative.
  pump();
  const int others = input().controllerCount();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  pump();
  ASSERT_EQ(input().controllerCount(), others + 1);
  // SDL finds a joystick by its id only while it is open, so the pump above has to come first.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));

  // The values fit a dead zone of 0.2 with the rest stretched to the full range: (0.6 - 0.2) / 0.8
  // = 0.5.
  for (const auto& [tilt, expected] : {std::pair{0.15f, 0.f}, {0.6f, 0.5f}, {-1.f, -1.f}}) {
    // Negated because SDL's vertical stick axis grows downwards.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-tilt * SDL_JOYSTICK_AXIS_MAX));
    pump();
    EXPECT_NEAR(input().axis("Move Vertical"), expected, 0.001) << "tilt " << tilt;
  }
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  pump();
  EXPECT_EQ(stateOf("Fire1"), "ph-");
  EXPECT_EQ(stateOf("Skill4"), "ph-");
  EXPECT_EQ(input().lastDevice(), InputDevice::Controller);

  SDL_JoystickDetachVirtual(index);
  pump();
  EXPECT_EQ(input().controllerCount(), others);
  // The button and the stick were not let go first; detaching alone releases them.
  EXPECT_EQ(stateOf("Fire1"), "--r");
  EXPECT_EQ(input().axis("Move Vertical"), 0);
}

TEST_F(SdlControls, FingersAndTheMouseArePointersInScreenPixels) {
  touch(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
  touch(SDL_FINGERDOWN, 8, 0.75f, 0.5f);
  touch(SDL_FINGERUP, 8, 0.75f, 0.5f);
  touch(SDL_FINGERMOTION, 7, 0.5f, 0.75f);
  pump();
  ASSERT_EQ(input().touchCount(), 2);
  // SDL gives fingers as fractions from the top left, while the 1280 by 720 screen counts upwards:
  // 0.25 * 1280 = 320 and (1 - 0.75) * 720 = 180.
  EXPECT_EQ(input().pointers()[0].position, Vec2(320, 180));
  EXPECT_TRUE(input().pointers()[1].pressed && !input().pointers()[1].released);
  pump();
  EXPECT_EQ(input().pointers()[0].position, Vec2(640, 180));
  EXPECT_TRUE(input().pointers()[1].released && !input().pointers()[0].released);

  SDL_Event click{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 160, .y = 90}};
  SDL_PushEvent(&click);
  pump();
  EXPECT_EQ(input().touchCount(), 1);
  ASSERT_EQ(input().pointers().size(), 2u);
  // The window is half the screen's size, so 160 * 2 = 320 and (360 - 90) * 2 = 540.
  EXPECT_EQ(input().pointers()[1].position, Vec2(320, 540));
  EXPECT_TRUE(input().mousePressed(MouseButton::Left));
}

}  // namespace
}  // namespace lark
