#pragma once

namespace lark {

class Enemy;
class Schema;

// Runs one step of what the monster's `attacktype` does, if it does anything.
void playSpecies(Enemy& monster);
// Offers each species' own step as a method of `Enemy`.
void describeSpecies(Schema& s);

}  // namespace lark
