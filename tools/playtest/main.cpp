/*
 * Runs the playtest; the process exits with 0, 1 or 2 for Done, NotDone or BadUsage.
 */
#include <iostream>

#include "playtest/commands.h"

int main(int argc, char** argv) {
  return static_cast<int>(lark::runPlaytest({argv + 1, argv + argc}, std::cin, std::cout, std::cerr));
}
