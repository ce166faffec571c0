#pragma once

namespace lark {

class Enemy;

// What each species does in a step, after the mover of its `playtype`. docs/species.md shows them all.

// jumpers.cpp
void YabaobaoPlay(Enemy& duckling);
void QingwaPlay(Enemy& frog);
void XiaohuohuPlay(Enemy& fox);
void BangchuixongPlay(Enemy& bear);
void BugouPlay(Enemy& dog);
void TunshuPlay(Enemy& guineaPig);
void LuoshiciPlay(Enemy& spike);
void LuoshiPlay(Enemy& rock);
void TiaotiaojinyuPlay(Enemy& fish);
void JianyuPlay(Enemy& fish);

// walkers.cpp
void DazuibaeyuPlay(Enemy& crocodile);
void DazuibaeyuPlay2(Enemy& crocodile);
void MaotuanmianyangPlay(Enemy& sheep);
void FengniuPlay(Enemy& bull);
void GouguaiPlay(Enemy& dog);
void FeishuPlay(Enemy& squirrel);
void RandomMove(Enemy& mole);
void MeiqiPlay(Enemy& gas);
void HuojianniaoPlay(Enemy& bird);

// shooters.cpp
void LantuziPlay(Enemy& rabbit);
void HongtuziPlay(Enemy& rabbit);
void MidaiwuPlay(Enemy& glider);
void ShePlay(Enemy& snake);
void JuxiPlay(Enemy& lizard);
void CiweiPlay(Enemy& hedgehog);
void XiguaxongPlay(Enemy& bear);
void PitiPlay(Enemy& shrimp);
void DajinyuPlay(Enemy& fish);
void DianmanPlay(Enemy& eel);
void BianfuPlay(Enemy& bat);

}  // namespace lark
