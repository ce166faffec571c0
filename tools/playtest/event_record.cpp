/*
 * Keeps traced events in arrival order and finds them by linear search. `take` is `all` followed
 * by an erase, so events of other kinds keep their places.
 */
#include "playtest/event_record.h"

#include <algorithm>

namespace lark {

std::vector<std::string> EventRecord::all(EventKind kind) const {
  std::vector<std::string> details;
  for (const Event& event : events_) {
    if (event.kind == kind) details.push_back(event.detail);
  }
  return details;
}

std::vector<std::string> EventRecord::take(EventKind kind) {
  std::vector<std::string> details = all(kind);
  std::erase_if(events_, [kind](const Event& event) { return event.kind == kind; });
  return details;
}

// The detail has to match whole, not in part.
int EventRecord::count(EventKind kind, std::string_view detail) const {
  const auto matches = [&](const Event& event) { return event.kind == kind && event.detail == detail; };
  return static_cast<int>(std::ranges::count_if(events_, matches));
}

}  // namespace lark
