/*
 * Casts her four skills. Player::castSkill looks up the skill's row in kCasts, plays the shared
 * effects, starts the skill's script and protects her for the row's time. The scripts run on as
 * sequences, using the skill's level to pick a template or a duration. IsSupreSkill turns a cast
 * into its super form and is spent when that form is chosen, so it must be set before the script
 * reaches that point.
 */
#include <utility>

#include "core/camera_shake.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "hero/pet.h"
#include "hero/player.h"
#include "hero/slow_motion.h"
#include "platform/animation/animator.h"
#include "platform/script.h"

namespace lark {
namespace {

// The highest level, not the count: levels run from 0 to 4, so each table holds five entries.
constexpr int kTopLevel = 4;
constexpr float kWhirlSpeed = 0.14f;
constexpr int kWhirlBlows = 10;
constexpr float kPetSeconds[kTopLevel + 1] = {6, 10, 12, 14, 16};
constexpr float kPetShieldSize[kTopLevel + 1] = {1, 1.15f, 1.3f, 1.45f, 1.6f};

bool isLevel(int level) { return level >= 0 && level <= kTopLevel; }

// The template for the skill's level, or its super form. Empty at a level that the skill does not have.
ObjectRef formOf(const Player& player, Skill skill, const Player::ByLevel& forms, ObjectRef superForm) {
  const int level = player.levels[upgradeOf(skill)];
  if (!isLevel(level)) return {};
  return player.IsSupreSkill ? superForm : forms[level];
}

void launch(Player& player, Skill skill, const Player::ByLevel& shots, ObjectRef superShot) {
  const ObjectRef shot = formOf(player, skill, shots, superShot);
  // Cleared only after formOf has read it; the other way round, no cast would get its super form.
  // It is spent even if no shot comes of it.
  player.IsSupreSkill = false;
  if (shot) spawnAt(shot, player.object().position());
}

// The hit-stop of a cast: nearly still, then a little fast to make up for it.
Sequence Timex_ie() {
  setPace(0.05f);
  co_await Wait{0.01};
  co_await slowMotion(1.2f, 0.2f);
}

Sequence speed_skill02(Player& player) {
  player.speed = kWhirlSpeed;
  co_await Wait{2.5};
  // Taken from the game's setting and not from a saved copy, so a whirl begun during another
  // cannot leave her fast for good.
  player.speed = game().MoveSpeed;
}

// The lark: flies through everything ahead of her.
Sequence IEef_Hero_Skill01(Player& player) {
  spawnUnder(player.ef_Hero_Skill01, player.object());
  co_await Wait{0.1};
  Sound::PlayAudioByName("se_taavoo_skill01_tavo");
  launch(player, Skill::Skill01, player.skill01Shots, player.Bullet_Skill01_sup);
}

// The whirl: she is fast and safe, and cuts whatever she flies into.
Sequence IEef_Hero_Skill02(Player& player) {
  // Runs beside the blows, as a sequence of its own, because its 2.5 seconds do not match their
  // timing.
  player.startSequence(speed_skill02(player));
  co_await Wait{0.01};
  Sound::PlayAudioByName("se_taavoo_skill02_tavo");
  const ObjectRef effect = formOf(player, Skill::Skill02, player.skill02Effects, player.Bullet_Skill02_sup);
  // The super whirl has an effect of its own but strikes with the top level's shot.
  player.sk02_button = formOf(player, Skill::Skill02, player.skill02Shots, player.skill02Shots.back());
  player.IsSupreSkill = false;
  if (!effect) co_return;
  spawnUnder(effect, player.object());
  // Ten blows 0.2 seconds apart take about 2 seconds, which fits within the 2.5 seconds of speed
  // and the 3 seconds of protection given in kCasts.
  for (int blow = 0; blow < kWhirlBlows; ++blow) {
    co_await Wait{0.2};
    instantiate(player.sk02_button, player.object());
  }
}

// The bloom: opens around her and wipes out the shots that it reaches.
Sequence IEef_Hero_Skill03(Player& player) {
  launch(player, Skill::Skill03, player.skill03Shots, player.Bullet_Skill03_sup);
  co_await Wait{0.15};
  CameraShake::ShakeAni(5);
  Sound::PlayAudioByName("se_tavo_super_fireSe_3");
}

// The pets.
Sequence IEef_Hero_Skill04(Player& player) {
  co_await Wait{0.1};
  Sound::PlayAudioByName("se_tavo_super_fireSe_6");
  const int level = player.levels[Upgrade::Skill04];
  if (!isLevel(level)) co_return;
  // The super form adds the second pet; the first comes out in both cases. At level 2 the shield
  // is scaled to 1.3 and the pets' time is 12 seconds.
  if (std::exchange(player.IsSupreSkill, false)) {
    Pet& guard = player.pet02->get<Pet>();
    const float size = kPetShieldSize[level];
    player.Pet02_On = true;
    guard.comeOut();
    // The negative x mirrors the shield from left to right.
    guard.Def->setLocalScale({-size, size, size});
  }
  player.PetLifeTime = kPetSeconds[level];
  player.Pet01_On = true;
  player.pet01->get<Pet>().comeOut();
}

struct Cast {
  const char* name;  // Of the operation, and of her pose.
  Sequence (*script)(Player&);
  int shake;
  float safeSeconds;
};

// Rows follow the numbers of Skill, starting from 1. Both castSkill and describeSkills rely on
// this order.
constexpr Cast kCasts[] = {
    {"Skill01", IEef_Hero_Skill01, 3, 0.5f},
    {"Skill02", IEef_Hero_Skill02, 6, 3},
    {"Skill03", IEef_Hero_Skill03, 3, 0.5f},
    {"Skill04", IEef_Hero_Skill04, 3, 0.5f},
};

// The first level's name has no number; the others count from 02.
void describeLevels(Schema& s, const char* firstName, const char* pattern, Player::ByLevel& forms) {
  s.field(firstName, forms[0]);
  for (int level = 1; level <= kTopLevel; ++level) s.field(numbered(pattern, level + 1), forms[level]);
}

}  // namespace

void Player::describeSkills(Schema& s) {
  FIELDS(s, IsSupreSkill, ef_Hero_Ready, ef_Hero_Skill01, sk02_button);
  FIELDS(s, Bullet_Skill01_sup, Bullet_Skill02_sup, Bullet_Skill03_sup);
  FIELDS(s, pet01, pet02, Pet01_On, Pet02_On, PetLifeTime);
  s.family("Skill##Fire_PsNum", skillCosts);
  describeLevels(s, "ef_Hero_Skill01_Bullet", "ef_Hero_Skill01_##_Bullet", skill01Shots);
  describeLevels(s, "ef_Hero_Skill02", "ef_Hero_Skill02_##", skill02Effects);
  describeLevels(s, "ef_Hero_Skill02_Bullet", "ef_Hero_Skill02_##_Bullet", skill02Shots);
  describeLevels(s, "ef_Hero_Skill03_Bullet", "ef_Hero_Skill03_##_Bullet", skill03Shots);
  int number = 1;
  for (const Cast& cast : kCasts) s.method(cast.name, &Player::castSkill, static_cast<Skill>(number++));
}

void Player::castSkill(Skill skill) {
  // None has no row in kCasts, so it must be stopped before the lookup.
  if (death || skill == Skill::None) return;
  const Cast& cast = kCasts[static_cast<int>(skill) - 1];
  spawnUnder(ef_Hero_Ready, object());
  startSequence(Timex_ie());
  CameraShake::ShakeAni(cast.shake);
  startSequence(cast.script(*this));
  ani->trigger(cast.name);
  protectFor(cast.safeSeconds);
}

// Asks each pet that is out to leave by its own exit, and leaves the flags alone here. Dying uses
// this one.
void Player::sendPetsAway() {
  if (Pet01_On) pet01->get<Pet>().Pet01_Out();
  if (Pet02_On) pet02->get<Pet>().Pet02_Out();
}

// Removes the pets at once: it clears their flags and time and hides them, with no exit.
void Player::dismissPets() {
  Pet01_On = Pet02_On = false;
  PetLifeTime = 0;
  setShown(pet01, false);
  setShown(pet02, false);
}

}  // namespace lark
