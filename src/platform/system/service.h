#pragma once

#include <cassert>

namespace lark {

// Base of the engine's one-of-a-kind parts. Each is reachable for exactly as long as it lives, so nothing is left
// over when a game is torn down and launched again.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& current() { return *static_cast<T*>(current_); }
  static bool exists() { return current_ != nullptr; }

 protected:
  Service() {
    assert(!current_ && "one game at a time");
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace lark
