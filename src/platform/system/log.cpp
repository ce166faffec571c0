/*
 * Passes events to the Log's listener or, without one, prints log lines and faults to standard
 * error.
 */
#include "platform/system/log.h"

#include <fmt/core.h>

#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/system/crash_reporter.h"

namespace lark {

void trace(EventKind kind, std::string_view detail, std::string_view more) {
  const bool heard = Log::exists() && Log::current().listener();
  if (!heard && kind != EventKind::log && kind != EventKind::fault) return;

  // Shared by all callers, so that lines from different threads don't mix. It is recursive because
  // a listener may itself call trace on the same thread.
  static std::recursive_mutex mutex;
  const std::string joined = more.empty() ? std::string() : fmt::format("{} {}", detail, more);
  // A view into joined, which must therefore live until the end of the function.
  const std::string_view line = more.empty() ? detail : joined;
  const std::lock_guard lock(mutex);
  if (kind == EventKind::fault && CrashReporter::exists()) crashReporter().report(line);
  if (heard) {
    Log::current().listener()(kind, line);
  } else {
    fmt::print(stderr, "{}{}\n", kind == EventKind::fault ? "fault: " : "", line);
  }
}

void fault(std::string_view what) { throw std::runtime_error(std::string(what)); }

}  // namespace lark
