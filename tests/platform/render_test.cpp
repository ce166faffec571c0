/*
 * Draws small scenes into bitmaps and judges them by the colour of single pixels, or by which
 * pictures had to be rasterised while a caller waited. The scene tests go through Drawing, whose
 * launch writes the SVG files and starts a TestWorld on them, and has to come before the rest of
 * the fixture is used. The cache tests launch an empty scene and then ask a PictureCache of their
 * own. Text layout is tested without a world.
 */
#include "platform/assets/asset_library.h"
#include "platform/render/camera.h"
#include "platform/render/picture_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/text_layout.h"
#include "platform/scene/schema.h"
#include "platform/system/screen.h"
#include "platform/test_world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace lark {
namespace {

constexpr Pixel kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// Spawns what it refers to, as a monster does its shots.
struct Launcher : Component {
  ObjectRef shot;

  // Launcher belongs to this test, so the platform's code can learn of the shot only through this
  // schema, both to set it from YAML and to follow it when warming.
  void describe(Schema& s) override { FIELDS(s, shot); }
};

void addLauncher(ComponentRegistry& registry) { registry.add<Launcher>("Launcher"); }

// Two cameras and a white square. At z 0 a unit is ten pixels of a picture.
class Drawing : public testing::Test {
 protected:
  // The children are pasted under the scene's own, so they need the same four spaces. A line
  // without indentation ends the scene and begins an entry beside it, such as Monster/owl.
  void launch(const std::string& children, void (*addComponents)(ComponentRegistry&) = nullptr) {
    const std::string folder = testing::TempDir() + "pictures_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    folder_ = folder;
    std::ofstream(folder + "/square.svg")
        << R"(<svg width="7" height="7"><rect width="7" height="7" fill="#fff"/></svg>)";
    for (const char* other : {"round", "star", "badge"}) {
      std::ofstream(folder + "/" + other + ".svg")
          << R"(<svg width="9" height="9"><circle cx="4.5" cy="4.5" r="4" fill="#fff"/></svg>)";
    }
    const std::string yaml = R"(
Scene/start:
  children:
    eye: {position: [0, 0, -4.5], Camera: {fieldOfView: 90, background: "#000000"}}
    uiEye: {position: [50, 0], Camera: {orthographic: true}}
)" + children;
    world_.emplace(yaml, addComponents, EngineOptions{.assets = AssetLibrary::fromText(yaml, folder)});
    world_->frames(1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  Bitmap picture() { return renderer_.picture(160, 90); }
  // The eye is 4.5 units away and sees 45 degrees up and down, so 9 units fill the 90 rows. The
  // point (3, 0) is pixel (110, 45), and y is subtracted because rows count downwards. The mask
  // drops the alpha byte.
  Pixel colorAt(float x, float y) { return picture().at(80 + x * 10, 45 - y * 10) & kWhite; }
  Sprite& sprite(std::string_view name) { return (*world_)[name].get<Sprite>(); }

  std::string folder_;
  std::optional<TestWorld> world_;
  Renderer renderer_;
};

TEST_F(Drawing, GoesByDepthThenOrderThenTreeWithTheCanvasOnTop) {
  launch(R"(
    Canvas:
      active: false
      Canvas: {}
      children: {cover: {position: [600, 0], Sprite: {picture: square, height: 1300, order: -9}}}
    red: {Sprite: {picture: square, color: "#ff0000"}}
    green: {Sprite: {picture: square, color: "#00ff00"}}
    blue: {position: [0, 0, 1], Sprite: {picture: square, color: "#0000ff", order: 9}}
)");
  // Red and green tie in depth and order, so the later in the tree wins. Blue lies farther away,
  // which its order of 9 can't make up for.
  EXPECT_EQ(colorAt(0, 0), kGreen);
  sprite("red").order = 1;
  EXPECT_EQ(colorAt(0, 0), kRed);
  (*world_)["blue"].setPosition({0, 0, -1});
  EXPECT_EQ(colorAt(0, 0), kBlue);
  (*world_)["Canvas"].show();
  // The cover wins in spite of its order of -9, since the canvas comes last. It begins at 600 -
  // 650 = -50, so it hides the centre but not the point ten pixels to the left, which is 120
  // canvas units away.
  EXPECT_EQ(colorAt(0, 0), kWhite);
  EXPECT_EQ(colorAt(-1, 0), kBlack);
}

TEST_F(Drawing, APictureKeepsItsOldSizeUntilTheNewOneIsReady) {
  launch("");
  // Wanted larger, and larger with an ink edge that it hasn't had yet.
  for (const float outline : {0.0f, 0.1f}) {
    PictureCache cache;
    cache.resizesInBackground = true;
    // This first size is made while the caller waits, as there is nothing to show in its place, so
    // it is asked for before the listener is set.
    const int small = cache.picture("square", 2).width;
    std::vector<std::string> waitedFor;
    cache.onRasterise = [&](std::string_view name) { waitedFor.emplace_back(name); };
    EXPECT_EQ(cache.picture("square", 20, outline).width, small) << outline;
    while (cache.picture("square", 20, outline).width == small) cache.endFrame();
    EXPECT_GE(cache.picture("square", 20, outline).width, 140) << outline;
    EXPECT_EQ(cache.picture("square", 2).width, small) << outline;
    EXPECT_THAT(waitedFor, testing::IsEmpty()) << outline;
  }
}

TEST_F(Drawing, AWarmedPictureIsMadeAwayFromTheFrameAndIsWholeEvenWhenWantedAtOnce) {
  launch("");
  // Asked for at once, the picture isn't finished and the caller has to wait, which is reported.
  // After the pause and an endFrame it is there already. It has its full size both times.
  for (const bool waitsForIt : {false, true}) {
    PictureCache cache;
    cache.resizesInBackground = true;
    std::vector<std::string> waitedFor;
    cache.onRasterise = [&](std::string_view name) { waitedFor.emplace_back(name); };
    cache.warming = true;
    cache.picture("square", 20);
    cache.warming = false;
    if (waitsForIt) {
      // A few pixels take far less than this.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      cache.endFrame();
    }
    EXPECT_GE(cache.picture("square", 20).width, 140) << "asked for at once: " << !waitsForIt;
    EXPECT_EQ(waitedFor.empty(), waitsForIt);
  }
}

TEST_F(Drawing, APictureGotReadyOutlastsThoseThatHaveBeenShownWhenThereIsTooMuch) {
  launch("");
  PictureCache cache;
  cache.resizesInBackground = true;
  std::vector<std::string> waitedFor;
  cache.onRasterise = [&](std::string_view name) { waitedFor.emplace_back(name); };
  cache.warming = true;
  cache.picture("star", 20);
  cache.warming = false;
  while (cache.inTheMaking() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cache.endFrame();
  }
  // Room for three of the four: the round two have been shown, and are no longer.
  cache.pixelBudget = cache.picture("round", 20).pixels.size() * 7 / 2;
  for (int frame = 0; frame < 5; ++frame) {
    for (const char* shown : {"round", "badge"}) cache.picture(shown, 20);
    cache.endFrame();
  }
  // Now the round two go unasked for while the square needs room. Three 9 by 9 pictures and a 7 by
  // 7 one come to about 3 + 49/81 = 3.6 times the size of one, just over the budget of 3.5, so one
  // has to go.
  for (int frame = 0; frame < 5; ++frame) {
    cache.picture("square", 20);
    cache.endFrame();
  }
  waitedFor.clear();
  cache.picture("star", 20);
  EXPECT_THAT(waitedFor, testing::IsEmpty());
  for (const char* shown : {"round", "badge"}) cache.picture(shown, 20);
  EXPECT_EQ(waitedFor.size(), 1u);
}

// The owl's other face shows only in a clip, its shot is another template that bursts into stars, and the badge that
// it leaves is a widget of the canvas.
TEST_F(Drawing, WarmingGetsReadyAllThatATemplateCanShowAndBringsOn) {
  launch(R"(
    Canvas: {Canvas: {}}
Monster/owl:
  Launcher: {shot: Shot/burst}
  Animator: {clips: {idle: {face.picture: {0: square, 0.5: round}}}}
  children:
    face: {Sprite: {picture: square, height: 2}}
    wing: {active: false, Sprite: {picture: square, height: 3, outline: 0.05}}
Shot/burst:
  Launcher: {shot: UI/badge}
  Particles: {picture: star, burst: 3, size: 1, speed: 0}
UI/badge:
  Rect: {size: 40}
  Image: {picture: badge}
)",
         addLauncher);
  Renderer window(true);
  std::vector<std::string> late;
  window.onRasterise([&](std::string_view name) { late.emplace_back(name); });
  warmPictures(&loadTemplate("Monster/owl"), 0);
  // A few small pictures take far less than this.
  for (int i = 0; i < 10; ++i) {
    window.picture(160, 90);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }

  Object& owl = spawn(loadTemplate("Monster/owl"));
  spawn(loadTemplate("Shot/burst"));
  spawn(loadTemplate("UI/badge"), (*world_)["Canvas"]);
  // Forty frames of 0.02 seconds make 0.8 seconds, past the key at 0.5 where the clip gives the
  // face the round picture.
  for (int i = 0; i < 40; ++i) {
    world_->frames(1);
    window.picture(160, 90);
  }
  owl.findBelow("wing")->show();
  window.picture(160, 90);
  EXPECT_THAT(late, testing::IsEmpty());
}

TEST_F(Drawing, AGroupTintsFlashesAndHidesItsPieces) {
  launch(R"(
    boss:
      Sprite: {color: "#ffff00", tint: "#000000"}
      children:
        arm: {Sprite: {picture: square, color: "#00ffff"}}
        spark: {position: [2, 0], Sprite: {picture: square, color: "#0000ff", independent: true}}
)");
  // Yellow times cyan leaves green: the group's colour multiplies that of the arm.
  EXPECT_EQ(colorAt(0, 0), kGreen);
  sprite("boss").flash = 1;
  EXPECT_EQ(colorAt(0, 0), kWhite);
  EXPECT_EQ(colorAt(2, 0), kBlue);
  sprite("boss").setEnabled(false);
  EXPECT_EQ(colorAt(0, 0), kBlack);
}

// A loading sheet over the screen: solid, see-through, turned, smaller than the screen, off, a solid picture and a
// picture with clear corners.
TEST_F(Drawing, WhatASolidSheetHidesIsNeitherDrawnNorGotReady) {
  launch(R"(
    boss: {Sprite: {picture: round, height: 3}}
    Canvas:
      Canvas: {}
      children:
        sheet: {Rect: {stretch: both}, Image: {tint: "#0000ff"}}
)");
  // The flag hides tells whether the boss behind may be skipped. That takes a sheet that is on,
  // opaque, straight, as large as the screen and without clear corners.
  struct Case {
    const char* picture;
    float alpha, degrees;
    bool small, off, hides;
  };
  for (const Case c :
       {Case{"", 1, 0, false, false, true}, Case{"", 0.5f, 0, false, false, false},
        Case{"", 1, 10, false, false, false}, Case{"", 1, 0, true, false, false}, Case{"", 1, 0, false, true, false},
        Case{"square", 1, 0, false, false, true}, Case{"badge", 1, 0, false, false, false}}) {
    Object& sheet = (*world_)["Canvas/sheet"];
    sheet.get<Image>().picture.name = c.picture;
    sheet.get<Image>().tint.a = c.alpha;
    sheet.setRotation(turnAboutZ(c.degrees));
    sheet.get<Rect>().stretch = c.small ? Rect::Stretch::none : Rect::Stretch::both;
    c.off ? sheet.hide() : sheet.show();
    (*world_)["boss"].hide();
    world_->frames(1);
    Renderer window(true);
    // What the sheet is made of is known once it has been drawn.
    window.picture(160, 90);
    (*world_)["boss"].show();
    world_->frames(1);
    std::vector<std::string> drawn;
    window.onRasterise([&](std::string_view name) { drawn.emplace_back(name); });
    const Pixel centre = window.picture(160, 90).at(80, 45) & kWhite;
    EXPECT_EQ(std::ranges::count(drawn, "round") == 0, c.hides) << c.picture << ' ' << c.alpha << ' ' << c.degrees;
    // Half of blue over white leaves about 0x80 of red and green. The turned, the small and the
    // clear-cornered sheet still cover the centre, so it is blue though the boss was drawn.
    EXPECT_EQ(centre, c.off         ? kWhite
                      : c.alpha < 1 ? 0x8080ff
                                    : kBlue)
        << c.picture << ' ' << c.alpha << ' ' << c.degrees;
  }
}

// Half transparent, so that an overlap shows as well as a gap.
TEST_F(Drawing, TilesFillTheViewWithoutASeamHoweverFarTheyDrift) {
  launch(R"(
    layer: {Sprite: {picture: square, height: 2.37, tile: both, scroll: [-1.3, 0], color: "#ffffff80"}}
)");
  for (const float degrees : {0, 17}) {
    (*world_)["layer"].setPosition({-612.34f, 3, 0});
    (*world_)["layer"].setRotation(turnAboutZ(degrees));
    // White at alpha 0x80 over black gives 0x80. An overlap would give about 0xc0 and a gap less
    // than 0x80, both outside the tolerance.
    for (const Pixel pixel : picture().pixels) ASSERT_NEAR(pixel & 0xff, 0x80, 2) << degrees;
  }
}

TEST_F(Drawing, ParticlesFlyUnwatchedRestartWhenEnabledAndLeaveTheGamesDiceAlone) {
  launch(R"(
    puff: {Particles: {burst: 3, life: 2, speed: 3, direction: 0, spread: 0, size: 1, endColor: "#ffffff"}}
)");
  seedRandom(5);
  // Notes the first number of seed 5 and then sows it again. A particle that drew from the same
  // dice would make the last line get another number.
  const int expected = randomInt(0, 1000000);
  seedRandom(5);
  // Nothing is drawn during this second, yet the whole burst has flown 3 units along one line by
  // its end.
  world_->run(1);
  EXPECT_EQ(colorAt(3, 0), kWhite);
  EXPECT_EQ(colorAt(0, 0), kBlack);

  (*world_)["puff"].hide();
  (*world_)["puff"].show();
  (*world_)["puff"].setPosition({0, 2, 0});
  world_->frames(1);
  EXPECT_EQ(colorAt(3, 0), kBlack);
  EXPECT_EQ(colorAt(0, 2), kWhite);
  world_->run(2);
  EXPECT_THAT(picture().pixels, testing::Each(0xff000000));
  EXPECT_EQ(randomInt(0, 1000000), expected);
}

TEST_F(Drawing, CamerasAndCanvasAgreeOnEveryShapeOfScreen) {
  launch(R"(
    Canvas: {Canvas: {}, children: {corner: {position: [960, 540]}}}
)");
  struct Case {
    int width, height;
    Vec2 corner;
  };
  // The canvas of 1920 by 1080 is scaled by the smaller ratio and centred. At 800 by 600 that is
  // 800/1920, so the corner comes to 400 + 960 * 0.4167 = 800 and 300 + 540 * 0.4167 = 525.
  for (const Case& c : {Case{1280, 720, {1280, 720}}, Case{800, 600, {800, 525}}, Case{2100, 900, {1850, 900}}}) {
    screen().setSize(c.width, c.height);
    world_->frames(1);
    EXPECT_LT(glm::distance(Vec2(uiCamera().worldToScreen((*world_)["corner"].position())), c.corner), 0.01f);

    const Vec3 topRight{4.5f * c.width / c.height, 4.5f, 0};
    EXPECT_LT(glm::distance(mainCamera().viewportToWorld({1, 1, 4.5f}), topRight), 0.001f);
    EXPECT_TRUE(isOnScreen(topRight * 0.99f));
    EXPECT_FALSE(isOnScreen(topRight * Vec3(1.01f, 0, 0)));
  }
}

TEST(TextLayout, WrapsWhereEachLanguageMayAndShrinksToFit) {
  Fonts fonts;
  // Returns the first character of each line, found by a pen at exactly 0, which needs text
  // aligned to the left edge.
  const auto lineStarts = [&](std::string_view text, std::string_view language, float ems) {
    const TextStyle style{.size = 1, .align = {0, 1}, .shrink = false, .language = language};
    std::string starts;
    for (const auto& [glyph, pen] : layOutText(fonts, text, {{0, 0}, {ems, 9}}, style).glyphs) {
      if (pen.x == 0) starts += toUtf8(glyph.code);
    }
    return starts;
  };
  EXPECT_EQ(lineStarts("one two three\nx", "en", 5), "otx");
  EXPECT_EQ(lineStarts("один два", "ru", 5.5f), "о");
  // Three full-width characters fit, but a full stop may not begin a line, so the third goes down
  // with it: 一二, then 三。四, then 五.
  EXPECT_EQ(lineStarts("一二三。四五", "zh-cn", 3.5f), "一三五");

  const TextLayout shrunk = layOutText(fonts, "Geschwindigkeit", {{0, 0}, {200, 50}}, {.size = 40});
  EXPECT_GE(shrunk.glyphs.front().pen.x, 0);
  EXPECT_LT(shrunk.glyphs.front().pen.x, 10);
}

}  // namespace
}  // namespace lark
