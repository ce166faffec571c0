/*
 * Changes settings through their buttons and checks the effect at once, in a battle and after a
 * new launch on the same save. Other tests walk the focus over the whole page and check that one
 * cancel closes one page. The edition matters throughout, since touch and desktop show different
 * controls and open different pages from the same button.
 */
#include "frontend/settings.h"

#include <algorithm>

#include "core/game.h"
#include "core/sound.h"
#include "frontend/interface_status.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "level_select_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/system/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/rect.h"
#include "platform/ui/touch_stick.h"
#include "scratch_folder.h"

namespace lark {
namespace {

TEST(Settings, TakeEffectAtOnceAndHoldInABattleAfterARestart) {
  const ScratchFolder folder;
  const HeadlessOptions saved{.edition = "Android", .saveFile = folder / "save.json"};
  // Used in both launches, so the values set in the first must come back unchanged in the second.
  const auto expectVolumes = [] {
    EXPECT_FLOAT_EQ(Sound::_instance->audiosource->volume, 0.9f);
    EXPECT_FLOAT_EQ(Sound::_instance->audiosource2->volume, 0.9f);
    EXPECT_FLOAT_EQ(Sound::_instance->audiosourceSE->volume, 0);
  };
  {
    LevelSelect play({}, saved);
    play.choose("Level_SET");
    EXPECT_FALSE(play["SetPlane/screen"].isActive());
    EXPECT_EQ(play.text("SetPlane/speed/value"), "2.0");
    for (const char* button : {"music/more", "music/less", "hard", "speed/bar", "speed/more", "switch"}) {
      play.choose(std::string("SetPlane/") + button);
    }
    // However many presses it takes, the volume has to end at exactly 0 and never below it.
    for (int i = 0; i < 11; ++i) play.click("SetPlane/effects/less");
    expectVolumes();
    EXPECT_EQ(play.text("SetPlane/speed/value"), "6.0");
    EXPECT_TRUE(play["DLimage_hard"].isActive());
  }
  // The first game ended with the block above, so this one knows the settings only from the save
  // file.
  LevelSelect play({}, saved);
  play.startFirstStage();
  expectVolumes();
  EXPECT_EQ(game().DL, Difficulty::Hard);
  EXPECT_FLOAT_EQ(heroine().speed, 0.08f);
  EXPECT_FALSE(game().Touch_guding->floating);
}

TEST(Settings, OfferTheScreenAndTheLanguage) {
  LevelSelect play;
  play.choose("Level_SET");
  play.choose("SetPlane/full");
  // The game only asks for the new resolution, and the test takes that request in place of a real
  // window.
  EXPECT_EQ(screen().takeResolutionRequest(), (Resolution{1920, 1080, true}));
  play.choose("speak_6");
  EXPECT_EQ(game().LanguageNum, UILanguage::de_DE);
  EXPECT_TRUE(game().PanelReady->isActive());
}

TEST(Settings, EveryButtonCanBeReachedByTheDirections) {
  for (const char* edition : {"PC", "Android"}) {
    LevelSelect play({}, {.edition = edition});
    play.choose("Level_SET");
    std::vector<Ref<Button>> reached{focus().selected()};
    // Searches outward from the first focus. The list grows while it is walked, which is why it
    // goes by index: adding an element may move the others and would break an iterator.
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for (const char* direction : {"dpup", "dpdown", "dpleft", "dpright"}) {
        // The direction before this one may have moved the focus, so the starting button is
        // selected again each time.
        reached[i]->select();
        play.pressButton(direction);
        if (std::ranges::count(reached, focus().selected()) == 0) reached.push_back(focus().selected());
      }
    }
    // Six steppers, three difficulties, seven languages, Back, and two that depend on the edition.
    EXPECT_EQ(reached.size(), 19u) << edition;
  }
}

TEST(Settings, TheDifficultyCanBeChangedBeforeTheLevelSelectWasEverShown) {
  TestGame play;
  play.reachTitle();
  auto& setting = play["SetPlane/difficulty"].get<Set_Difficulty>();
  setting.TouchMe(3);
  // Choosing 0 changes nothing, so the difficulty stays Hard.
  setting.TouchMe(0);
  EXPECT_EQ(game().DL, Difficulty::Hard);
}

TEST(Settings, OneCancelClosesOnePage) {
  for (const char* edition : {"PC", "Android"}) {
    LevelSelect play({}, {.edition = edition});
    const bool touch = isTouchEdition(game().gametype);
    // Opens the page twice and closes it once by Escape and once by the controller. The panel
    // beneath must still be there, which shows that the cancel went no further than one layer.
    const auto openAndCancel = [&](const char* button, const char* page, ObjectRef beneath) {
      SCOPED_TRACE(std::string(edition) + " " + button);
      for (const bool controller : {false, true}) {
        play.choose(button);
        EXPECT_TRUE(play[page].isActive());
        controller ? play.pressButton("b") : play.press("Escape");
        EXPECT_FALSE(play[page].isActive());
        EXPECT_TRUE(beneath->isActive());
      }
    };
    openAndCancel("Level_SET", "SetPlane", game().PanelLevel);
    // On the desktop this button opens the controls help, which ignores cancel and has a test of
    // its own.
    if (touch) openAndCancel("Level_JOY", "PanelSetKey", game().PanelLevel);
    play.startFirstStage();
    play.press("Escape");
    play.wait(0.3);
    openAndCancel("PanelPush/volume", "volume_page", game().PanelPush);
    openAndCancel("PanelPause_Joy", touch ? "PanelSetKey" : "Joy", game().PanelPush);
  }
}

// The level select's help on the controls has no cancel: only its own button closes it.
TEST(Settings, TheControlsHelpOfTheLevelSelectClosesByItsButtonAlone) {
  LevelSelect play;
  play.choose("Level_JOY");
  for (const bool controller : {false, true}) {
    controller ? play.pressButton("b") : play.press("Escape");
    play.wait(0.3);
    EXPECT_TRUE(play["Joy_P"].isActive()) << (controller ? "b" : "Escape");
    EXPECT_EQ(game().status, Game::GAME_STATUS::Level);
  }
  play.choose("Joy_P/back");
  EXPECT_FALSE(play["Joy_P"].isActive());
  EXPECT_EQ(menuLayer(), UiStatus::Level);
}

TEST(Settings, ALayoutChosenInThePauseMovesTheButtonsAndItsPageEndsWithThePause) {
  LevelSelect play({}, {.edition = "Android"});
  play.startFirstStage();
  const Object& trigger = *hud().mainIcons[0];
  const Vec2 before = screenCentreOf(trigger);
  for (const char* button : {"PanelGame/pause", "PanelPause_Joy", "layout_2"}) play.choose(button);
  // The chosen layout moves the icon more than 100 units to the left while the pause is still
  // open.
  EXPECT_LT(screenCentreOf(trigger).x, before.x - 100);

  // Start ends the whole pause in one press and takes the open layout page with it.
  play.pressButton("start");
  EXPECT_FALSE(hud().Puehing);
  EXPECT_FALSE(game().PanelSetKey->isActive());
}

}  // namespace
}  // namespace lark
