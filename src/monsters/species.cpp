/*
 * Chooses what a monster does in a step by its attacktype. A table pairs each kind with a plain
 * function; playSpecies looks the kind up and runs it, and describeSpecies gives the schema the
 * steps that carry a name.
 */
#include "monsters/species.h"

#include <algorithm>

#include "monsters/enemy.h"
#include "platform/script.h"

namespace lark {
namespace {

struct Species {
  AttackType kind;
  void (*step)(Enemy&);
  const char* name = nullptr;  // Of a step that is not a member of `Enemy` already.
};

// Wraps a member function as a plain one, so that members and free functions fit the same column.
template <void (Enemy::*operation)()>
void member(Enemy& monster) {
  (monster.*operation)();
}

using enum AttackType;

// A kind without a row only moves by its `playtype`.
constexpr Species kSpecies[] = {
    {FIRE, member<&Enemy::Fire>},
    {Group_stop, member<&Enemy::Fire>},
    {FIRE_ToRot, member<&Enemy::Fire_ToRot>},
    {RUNATTACK, member<&Enemy::RunAttack>},
    {DROPATTACK, member<&Enemy::DropAttack>},
    {Group_stop_DropAttack, member<&Enemy::DropAttack>},
    {ToHeroAttack, member<&Enemy::FireToHero>},
    {ToHeroAttack2, member<&Enemy::FireToHero>},
    {Baoligouyao, member<&Enemy::FireToHero2>},
    {Yeyaqun, member<&Enemy::FlyPlay>},
    {EnemyHero_LOKI, member<&Enemy::EnemyHero_LokiPlay>},
};

}  // namespace

void playSpecies(Enemy& monster) {
  // The first matching row wins, so a second row for a kind would never run.
  const auto species = std::ranges::find(kSpecies, monster.attacktype, &Species::kind);
  if (species != std::end(kSpecies)) species->step(monster);
}

void describeSpecies(Schema& s) {
  for (const Species& species : kSpecies) {
    // Steps without a name here are members, which Enemy::describe lists itself.
    if (species.name) s.method(species.name, species.step);
  }
}

}  // namespace lark
