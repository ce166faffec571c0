#pragma once

#include <string>
#include <vector>

#include "platform/system/log.h"

namespace lark {

// Remembers what an engine traced, for tests to look at.
class EventRecord {
 public:
  void add(EventKind kind, std::string_view detail) { events_.push_back({kind, std::string(detail)}); }
  void clear() { events_.clear(); }

  // The details of all events of that kind, in order.
  std::vector<std::string> all(EventKind kind) const;
  // The same, and forgets them.
  std::vector<std::string> take(EventKind kind);
  int count(EventKind kind, std::string_view detail) const;

 private:
  struct Event {
    EventKind kind;
    std::string detail;
  };

  std::vector<Event> events_;
};

}  // namespace lark
