/*
 * Lets one shot overlap one target in a tiny world and checks what comes of the contact. Each
 * Meeting fills the shot's fields and the target's components into a YAML scene, spawns both and
 * runs two frames; the tests then read the result from the objects left in the world. Most of the
 * rules sit in one table, which pairs a kind of shot with a kind of target and gives the outcome
 * in words.
 */
#include <fmt/core.h>

#include "bosses/components.h"
#include "core/camera_shake.h"
#include "core/components.h"
#include "hero/components.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "monsters/components.h"
#include "platform/test_world.h"

namespace lark {
namespace {

void addComponents(ComponentRegistry& registry) {
  addBossComponents(registry);
  addMonsterComponents(registry);
  addHeroComponents(registry);
  addCoreComponents(registry);
}

// A shot at the origin, overlapping a target at x = 0.2 whose `point` is at x = 0.5.
struct Meeting : TestWorld {
  // Both strings are pasted into `kYaml` by `fmt::format`, at its two single pairs of braces.
  // Doubled braces there stand for literal ones, so any brace added to the YAML itself must be
  // doubled too.
  Meeting(const std::string& shotFields, const std::string& targetEntries)
      : TestWorld(fmt::format(kYaml, shotFields, targetEntries), addComponents),
        target(spawnAt(loadTemplate("target"), Vec3{0.2f, 0, 0})),
        shot(spawn(loadTemplate("shot"))) {
    frames(2);
  }

  // In words: what showed, whether the camera shook, and whether the shot is over.
  std::string outcome() const {
    // The effects are found by the names of their templates, and the words are added in a fixed
    // order, which the expected strings must follow. A shake number of 0 adds no word.
    std::string words;
    if (findObject("hit")) words += "hit ";
    if (findObject("glance")) words += "glance ";
    if (const int shake = CameraShake::_cameraShake->camnumber_ani) words += fmt::format("shake{} ", shake);
    return words + (shot.isActive() ? "flies" : "ends");
  }

  static constexpr char kYaml[] = R"(
Settings/tags: [ATKCollider, dead, BulletDead]
Scene/start:
  children:
    camera: {{position: [0, 0, -10], Camera: {{}}, CameraShake: {{enabled: false}}}}
    sound: {{AudioSource: {{}}, Sound: {{audiosourceSE: .}}}}
hit: {{}}
glance: {{}}
shot: {{BoxCollider: {{}}, Element: {{HitEffect: hit, NoHitEffect: glance, CanShake: true, {}}}}}
target: {{BoxCollider: {{}}, Animator: {{}}, Body: {{kinematic: true}}, children: {{point: {{position: [0.3, 0]}}}}, {}}}
)";

  // Members are initialised in the order of declaration, so the target is in place before the shot
  // is spawned.
  Object& target;
  Object& shot;
};

// Disabled, yet the table expects a hit on it, so contact has to go by the component being there
// and not by its being enabled.
constexpr char kMonster[] = "Enemy: {enabled: false, HitDian: point}";
constexpr char kArmour[] = "Parts: {enabled: false, IsSpDef: true}";
constexpr char kHardShot[] = "Element_Monster: {side: INVINCIBLE}";
constexpr char kPlainShot[] = "Element_Monster: {side: ENEMY}";

TEST(ShotContact, EndsShowsAndShakesByShotAndTarget) {
  struct Case {
    const char *shot, *target, *outcome;
  };
  // Small differences decide a row. On armour, Nodead glances and ends, but with PetNodead as
  // `side_sup` it hits and flies on. On Parts with NoBullet, the shot passes when WUDI is false
  // and glances off when it is true.
  const Case cases[] = {
      {"side: PLAYER", kMonster, "hit shake7 ends"},
      {"side: PLAYER07", kMonster, "hit shake7 ends"},
      {"side: PLAYER07_SUP", kMonster, "hit shake7 flies"},
      {"side: PLAYERSKILL01", "Enemy_boss: {enabled: false}", "hit shake4 flies"},
      {"side: PLAYERSKILL03", kMonster, "flies"},
      {"side: PLAYER", "tag: ATKCollider", "hit shake7 ends"},
      {"side: PLAYERSKILL02", "Trap_Tengman: {enabled: false}", "hit flies"},
      {"side: PLAYER", "Testing: {}", "flies"},
      {"side: PLAYER", "tag: dead", "ends"},
      {"side: Nodead", "tag: dead", "flies"},
      {"side: Nodead, side_sup: PB04_a3_sup", "tag: BulletDead", "ends"},

      {"side: PLAYER03", kArmour, "hit shake7 flies"},
      {"side: Nodead, side_sup: PetNodead", kArmour, "hit shake7 flies"},
      {"side: Nodead", kArmour, "glance ends"},
      {"side: PLAYERSKILL01", kArmour, "glance ends"},
      {"side: PLAYERSKILL02", kArmour, "flies"},
      {"side: PLAYER", "Parts: {enabled: false, WUDI: false}", "hit ends"},
      {"side: PLAYER", "Parts: {enabled: false, NoBullet: true, WUDI: false}", "flies"},
      {"side: PLAYER", "Parts: {enabled: false, NoBullet: true, WUDI: true}", "glance ends"},

      {"side: PLAYER", "Trap: {enabled: false, attacktype: Trap_Normal}", "glance ends"},
      {"side: PLAYER", "Trap: {enabled: false, attacktype: Trap_NormalLife, NoBullet: true}", "flies"},
      {"side: PLAYER", "Trap: {enabled: false, attacktype: Trap_Gunshi}", "hit shake7 ends"},
      {"side: Nodead", "Trap: {enabled: false, attacktype: Trap_Gunshi, WUDI: true}", "glance flies"},

      {"side: PLAYER", kPlainShot, "ends"},
      {"side: PLAYER", kHardShot, "glance ends"},
      {"side: PLAYER", "Element_Monster: {side: BULLERMONSTER}", "flies"},
  };
  // A new world for each row, so no effect or shake from one row can show up in the next.
  for (const Case& c : cases) EXPECT_EQ(Meeting(c.shot, c.target).outcome(), c.outcome) << c.shot << " on " << c.target;
}

TEST(ShotContact, SwingsAndSkillsShowTheirHitsOnTheTarget) {
  // For the first two the effect belongs at the target's `point`, 0.2 + 0.3 = 0.5. The Nodead shot
  // shows it at x = 0, where the shot itself was spawned.
  for (const auto& [shot, x] :
       {std::pair{"side: PLAYER03", 0.5f}, {"side: PLAYERSKILL02", 0.5f}, {"side: Nodead", 0}}) {
    const Meeting meeting(shot, kMonster);
    EXPECT_FLOAT_EQ(meeting["hit"].position().x, x) << shot;
  }
}

TEST(ShotContact, APiercingShotSlowsOnlyWhileItIsInsideAFoe) {
  Meeting meeting("side: Nodead, speed: 4", kMonster);
  // Two frames into the overlap the speed is half of the 4 it was given. A second later it must be
  // back in full.
  EXPECT_EQ(meeting.shot.get<Element>().speed, 2);
  meeting.run(1);
  EXPECT_EQ(meeting.shot.get<Element>().speed, 4);
}

TEST(ShotContact, Skills1And3SweepAwayAllButInvincibleShots) {
  for (const char* skill : {"side: PLAYERSKILL01", "side: PLAYERSKILL03"}) {
    EXPECT_FALSE(Meeting(skill, kPlainShot).target.isActive()) << skill;
    EXPECT_TRUE(Meeting(skill, kHardShot).target.isActive()) << skill;
  }
  EXPECT_TRUE(Meeting("side: PLAYER", kPlainShot).target.isActive());
}

}  // namespace
}  // namespace lark
