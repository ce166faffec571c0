/*
 * Finds the row for a monster's `attacktype` in one constant table and runs that row's function,
 * once for each call of `playSpecies`. Steps that are members of `Enemy` are wrapped into plain
 * functions by `member`, so that they fit the same table as the free functions. `describeSpecies`
 * reads the table too and registers the named rows, so a new species needs one row and no second
 * list.
 */
#include "monsters/species/species.h"

#include <algorithm>

#include "monsters/enemy.h"
#include "monsters/species/behaviours.h"
#include "platform/script.h"

namespace lark {
namespace {

struct Species {
  AttackType kind;
  void (*step)(Enemy&);
  const char* name = nullptr;  // Of a step that is not a member of `Enemy` already.
};

// The operation is a template argument, not a stored value, so each one gets a plain function of
// its own whose address fits `step`.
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
    {Yabaobao, YabaobaoPlay, "YabaobaoPlay"},
    {Qingwa, QingwaPlay, "QingwaPlay"},
    {Xiaohuohu, XiaohuohuPlay, "XiaohuohuPlay"},
    {Bangchuixiong, BangchuixongPlay, "BangchuixongPlay"},
    {Bugou, BugouPlay, "BugouPlay"},
    {Tunshu, TunshuPlay, "TunshuPlay"},
    {Luoshici, LuoshiciPlay, "LuoshiciPlay"},
    {Luoshi, LuoshiPlay, "LuoshiPlay"},
    {Tiaotiaojinyu, TiaotiaojinyuPlay, "TiaotiaojinyuPlay"},
    {Jianyu, JianyuPlay, "JianyuPlay"},
    {Dazuibaeyu, DazuibaeyuPlay, "DazuibaeyuPlay"},
    {Dazuibaeyu2, DazuibaeyuPlay2, "DazuibaeyuPlay2"},
    {Maotuanmianyang, MaotuanmianyangPlay, "MaotuanmianyangPlay"},
    {Fengniu, FengniuPlay, "FengniuPlay"},
    {Gouguai, GouguaiPlay, "GouguaiPlay"},
    {Feishu, FeishuPlay, "FeishuPlay"},
    {Yanshu, RandomMove, "RandomMove"},
    {Meiqi, MeiqiPlay, "MeiqiPlay"},
    {Huojianniao, HuojianniaoPlay, "HuojianniaoPlay"},
    {Lantuzi, LantuziPlay, "LantuziPlay"},
    {Hongtuzi, HongtuziPlay, "HongtuziPlay"},
    {Midaiwu, MidaiwuPlay, "MidaiwuPlay"},
    {She, ShePlay, "ShePlay"},
    {Juxi, JuxiPlay, "JuxiPlay"},
    {Ciwei, CiweiPlay, "CiweiPlay"},
    {Ciwei_boss, CiweiPlay},
    {Xiguaxiong, XiguaxongPlay, "XiguaxongPlay"},
    {Piti, PitiPlay, "PitiPlay"},
    {Dajinyu, DajinyuPlay, "DajinyuPlay"},
    {Dianman, DianmanPlay, "DianmanPlay"},
    {Bianfu, BianfuPlay, "BianfuPlay"},
};

}  // namespace

void playSpecies(Enemy& monster) {
  // The search takes the first match, so a second row for the same kind would not be reached.
  const auto species = std::ranges::find(kSpecies, monster.attacktype, &Species::kind);
  if (species != std::end(kSpecies)) species->step(monster);
}

void describeSpecies(Schema& s) {
  for (const Species& species : kSpecies) {
    // `Ciwei_boss` has no name either: it shares `CiweiPlay` with `Ciwei`, whose row already
    // offers that method.
    if (species.name) s.method(species.name, species.step);
  }
}

}  // namespace lark
