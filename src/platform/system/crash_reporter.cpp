/*
 * Filters faults before a platform's `send`; the desktop's appends them to a log with the local
 * time.
 */
#include "platform/system/crash_reporter.h"

#include <fmt/chrono.h>

#include <filesystem>
#include <fstream>

namespace lark {

void CrashReporter::report(std::string_view fault) {
  // Debug mode skips `sent_`, so a fault seen then can still be sent once afterwards.
  if (enabled_ && (debugMode_ || sent_.emplace(fault).second)) send(applicationId_, fault);
}

void LocalCrashReporter::send(std::string_view /*applicationId*/, std::string_view fault) {
  if (saveFile_.empty()) return;
  std::ofstream log(std::filesystem::path(saveFile_).replace_filename("faults.log"), std::ios::app);
  log << fmt::format("{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), fault);
}

}  // namespace lark
