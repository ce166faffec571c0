/*
 * Passes calls between the game and the program around it. Requests are traced and served at once,
 * whereas messages queue up in `post` until `deliverMessages` hands them to the receiver, which is
 * looked up by name for each one.
 */
#include "platform/system/bridge.h"

#include <fmt/core.h>

#include "platform/assets/templates.h"
#include "platform/scene/component_registry.h"
#include "platform/system/json.h"
#include "platform/system/log.h"

namespace lark {
namespace {

bool takesOneString(const Method& method) {
  return method.parameters.size() == 1 && method.parameters.front() == &kFieldType<std::string>;
}

}  // namespace

void Bridge::request(std::string_view name, std::vector<Data> arguments) {
  const Data list = Data::ofList(std::move(arguments));
  trace(EventKind::request, name, toJson(list));
  if (application_) application_->serve(name, list.items());
}

void Bridge::post(std::string handler, std::string text) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(handler), std::move(text)});
}

void Bridge::deliverMessages() {
  std::vector<Message> due;
  {
    // Swapping keeps the lock short and frees it before the handlers run, so a handler may itself
    // post; its message waits for the next call.
    const std::lock_guard lock(mutex_);
    due.swap(waiting_);
  }
  for (const Message& message : due) {
    if (!deliver(message)) logLine(fmt::format("nothing handles the message '{}'", message.handler));
  }
}

bool Bridge::deliver(const Message& message) const {
  const ObjectRef receiver = receiver_.empty() ? ObjectRef() : findObject(receiver_);
  if (!receiver) return false;
  for (const auto& component : receiver->components()) {
    for (const Method& method : component->type().schema.methods()) {
      // A method of the right name but other parameters is passed over, and the search goes on
      // through the remaining methods and components.
      if (method.name != message.handler || !takesOneString(method)) continue;
      const Data arguments[] = {Data::ofText(message.text)};
      Reader reader{*receiver, assets()};
      guarded(*receiver, [&] { method.call(*component, arguments, reader); });
      return true;
    }
  }
  return false;
}

}  // namespace lark
