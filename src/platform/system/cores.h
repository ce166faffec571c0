#pragma once

namespace lark {

// How many cores this process may run on: those that the system lets it use, which may be fewer than the machine has.
int usableCores();

}  // namespace lark
