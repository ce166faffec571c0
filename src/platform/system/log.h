#pragma once

#include <functional>
#include <string_view>

#include "platform/system/service.h"

namespace lark {

enum class EventKind { music, sound, spawn, remove, animator, store, request, log, fault };

using EventListener = std::function<void(EventKind kind, std::string_view detail)>;

// Carries log lines, faults and the trace of what the game does to whoever launched it. Without a listener, log
// lines and faults go to the standard error stream.
class Log : public Service<Log> {
 public:
  explicit Log(EventListener listener) : listener_(std::move(listener)) {}

  const EventListener& listener() const { return listener_; }

 private:
  EventListener listener_;
};

// Both are safe from any thread. The two details are joined by a space.
void trace(EventKind kind, std::string_view detail, std::string_view more = {});
inline void logLine(std::string_view text) { trace(EventKind::log, text); }

// Ends the running handler or sequence. The engine logs it with the object's path, and the game goes on.
[[noreturn]] void fault(std::string_view what);

}  // namespace lark
