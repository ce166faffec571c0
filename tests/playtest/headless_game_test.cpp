/*
 * Launches whole games from a test and checks that one leaves nothing to the next and that input
 * finds its buttons.
 */
#include "platform/system/store.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace lark {
namespace {

TEST(HeadlessGame, ASecondLaunchKeepsNothingOfTheFirst) {
  // Each launch begins with the stored values it is given, so what is set here must be gone at the
  // next one. Equal digests ask the same of the rest of the game.
  const auto play = [] {
    TestGame game({.stored = {{"given", 4}}});
    EXPECT_EQ(store().getInt("given"), 4);
    EXPECT_FALSE(store().has("left over"));
    store().setInt("left over", 1);
    game.wait(8);
    game.press("Return");
    game.wait(1);
    return game.digest();
  };
  EXPECT_EQ(play(), play());
}

TEST(HeadlessGame, ClicksAndKeysReachTheButtonsOnAnyScreen) {
  const ScratchFolder folder;
  folder.write("scene.yaml", R"(
Settings/input:
  actions: {Left: {keys: [A]}, Right: {keys: [D]}, Up: {keys: [W]}, Down: {keys: [S]}, Ok: {keys: [Return]}}
Scene/start:
  children:
    camera: {position: [0, 0, -10], Camera: {orthographic: true}}
    canvas:
      Canvas: {}
      children:
        left: {Rect: {anchor: [0, 0], pivot: [0, 0]}, Button: {onClick: left Object.hide}}
        right: {Rect: {anchor: [1, 1], pivot: [1, 1]}, Button: {onClick: right Object.hide}}
)");
  // A screen of 4 to 3 moves the anchored corners, so the click has to follow the widget there.
  TestGame game({.assetsFolder = folder.path(), .width = 800, .height = 600});
  game.click("right");
  EXPECT_FALSE(game["right"].isActive());
  EXPECT_TRUE(game["left"].isActive());
  game.press("Return");
  EXPECT_FALSE(game["left"].isActive());
}

}  // namespace
}  // namespace lark
