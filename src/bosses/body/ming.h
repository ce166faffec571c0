#pragma once

namespace lark {

class Enemy_boss;

// The tiger demon's head lets Ming out, to ride on it. There is only ever one of him.
void Laohuyaotou_MingInit(Enemy_boss& head);

}  // namespace lark
