#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/system/service.h"

namespace lark {

// Hears of the game's faults once it is enabled. Each platform has its own place to send them to.
class CrashReporter : public Service<CrashReporter> {
 public:
  virtual ~CrashReporter() = default;

  void initialise(std::string applicationId) { applicationId_ = std::move(applicationId); }
  // In debug mode a fault is sent each time it happens; otherwise only the first time.
  void setDebugMode(bool on) { debugMode_ = on; }
  void enable() { enabled_ = true; }

  void report(std::string_view fault);

 private:
  virtual void send(std::string_view applicationId, std::string_view fault) = 0;

  std::string applicationId_;
  bool debugMode_ = false;
  bool enabled_ = false;
  std::set<std::string> sent_;
};

// The desktop's: appends to faults.log beside the save file, if there is one. Nothing leaves the machine.
class LocalCrashReporter final : public CrashReporter {
 public:
  explicit LocalCrashReporter(std::string saveFile) : saveFile_(std::move(saveFile)) {}

 private:
  void send(std::string_view applicationId, std::string_view fault) override;

  std::string saveFile_;
};

inline CrashReporter& crashReporter() { return CrashReporter::current(); }

}  // namespace lark
