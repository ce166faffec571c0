#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"
#include "platform/system/service.h"

namespace lark {

// The program around the game on a platform that has one, such as a phone's. It answers through `Bridge::post`.
class ApplicationLayer {
 public:
  virtual ~ApplicationLayer() = default;
  virtual void serve(std::string_view request, std::span<const Data> arguments) = 0;
};

// Carries requests out to the application layer, and its messages back in. The desktop has no such layer: requests
// are traced and go no further.
class Bridge : public Service<Bridge> {
 public:
  explicit Bridge(std::shared_ptr<ApplicationLayer> application) : application_(std::move(application)) {}

  bool hasApplication() const { return application_ != nullptr; }

  // Sent and forgotten.
  void request(std::string_view name, std::vector<Data> arguments = {});

  // Names the scene object that messages go to.
  void setReceiver(std::string objectName) { receiver_ = std::move(objectName); }

  // At the start of the next frame, calls the receiver's described method `handler`, which takes one string. Safe
  // from any thread.
  void post(std::string handler, std::string text);
  // For the engine's loop. A message that nothing handles is logged.
  void deliverMessages();

 private:
  struct Message {
    std::string handler, text;
  };

  bool deliver(const Message& message) const;

  std::shared_ptr<ApplicationLayer> application_;
  std::string receiver_;
  std::mutex mutex_;
  std::vector<Message> waiting_;
};

inline Bridge& bridge() { return Bridge::current(); }

}  // namespace lark
