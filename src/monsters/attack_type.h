#pragma once

namespace lark {

// The species of a monster or a trap: how it behaves and attacks. Assets may give it by number, so the order is fixed.
enum class AttackType {
  FIRE,
  RUNATTACK,
  DROPATTACK,
  DROPATTACK_BULLER,
  BOSS1_1ATTACK,
  Trap_Maozhua,  // Cat's paw.
  Trap_Normal,
  Trap_NoMove,
  Trap_NormalLife,
  ToHeroAttack,
  Group_stop,
  Group_stop_DropAttack,
  Float,
  Baoligouyao,  // Biting dog.
  ToHeroAttack2,
  Trap_Guandao01,  // Pipe.
  Trap_Guandao01_2,
  Trap_Chuanghu,  // Window.
  Dazuibaeyu,     // Big-mouthed crocodile.
  Yabaobao,       // Duckling.
  Qingwa,         // Frog.
  NORMAL,
  Dazuibaeyu2,
  Maotuanmianyang,  // Woolly sheep.
  Fengniu,          // Mad bull.
  Trap_Caogun,      // Hay roll.
  Ciwei,            // Hedgehog.
  Trap_Float,
  Xiaohuohu,  // Little fire fox.
  FIRE_ToRot,
  Bangchuixiong,  // Club bear.
  Xiguaxiong,     // Watermelon bear.
  Bugou,          // Rag dog.
  Tunshu,         // Guinea pig.
  Yeyaqun,        // Flock of wild ducks.
  Trap_Gunshi,    // Rolling stone.
  Gouguai,        // Dog monster.
  Luoshici,       // Falling spike.
  Ciwei_boss,
  EnemyHero_LOKI,
  Feishu,         // Flying squirrel.
  Lantuzi,        // Blue rabbit.
  Hongtuzi,       // Red rabbit.
  She,            // Snake.
  Yanshu,         // Mole.
  Juxi,           // Monitor lizard.
  Luoshi,         // Falling rock.
  Meiqi,          // Gas.
  Tiaotiaojinyu,  // Leaping goldfish.
  Piti,
  Jianyu,       // Swordfish.
  Dajinyu,      // Big goldfish.
  Dianman,      // Electric eel.
  Haidan,       // Sea urchin.
  Huojianniao,  // Rocket bird.
  Midaiwu,      // Sugar glider.
  Bianfu,       // Bat.
  Guciyu_ci,    // A spine of the bonefish,
  Guciyu_wei,   // and its tail.
};

static_assert(static_cast<int>(AttackType::Guciyu_wei) == 58);

}  // namespace lark
