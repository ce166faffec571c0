/*
 * Puts the project folder, fixed at compile time, before a path.
 */
#include "playtest/project_folder.h"

namespace lark {

std::string inProject(std::string_view path) { return std::string(LARKSPUR_PROJECT "/").append(path); }

}  // namespace lark
