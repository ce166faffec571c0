/*
 * Turns the SDK's JSON messages into typed callbacks. describe registers one receive function per
 * message name. receive hands its callback to the deliver overload that fits the callback's
 * signature, which reads the record, if there is one, and makes the call.
 */
#include "publisher/velmo_sdk_listener.h"

#include "platform/scene/schema.h"
#include "platform/system/json.h"

namespace lark::velmosdk {
namespace {

// The text is read forgivingly: whatever is malformed or missing leaves the record's field blank.
void read(ErrorInfo& error, const JsonObject& json) { error = {json.text("msg")}; }

// Filled by position, so the order must follow the fields of UserInfo. All four are strings, and a
// swap would still compile.
void read(UserInfo& user, const JsonObject& json) {
  user = {json.text("userId"), json.text("userName"), json.text("vsign"), json.text("time")};
}

void read(AdInfo& ad, const JsonObject& json) {
  ad = {json.text("msg"), json.text("placementId"), json.flag("isDisconnected")};
}

void read(RealNameStatusInfo& status, const JsonObject& json) {
  status = {json.flag("isReal"), json.flag("isAdult"), json.integer("age")};
}

void deliver(VelmoSDKListener& listener, void (VelmoSDKListener::*callback)(), const std::string&) {
  (listener.*callback)();
}

template <class Info>
void deliver(VelmoSDKListener& listener, void (VelmoSDKListener::*callback)(const Info&), const std::string& jsonMsg) {
  // The record ends with this call, so a callback must copy what it wants to keep.
  Info info;
  read(info, JsonObject(jsonMsg));
  (listener.*callback)(info);
}

template <auto Callback>
void receive(VelmoSDKListener& listener, const std::string& jsonMsg) {
  deliver(listener, Callback, jsonMsg);
}

}  // namespace

void VelmoSDKListener::describe(Schema& s) {
#define VELMO_MESSAGE(name, ...) s.method(#name, &receive<&VelmoSDKListener::name>);
  VELMO_SDK_MESSAGES(VELMO_MESSAGE, VELMO_MESSAGE)
#undef VELMO_MESSAGE
}

}  // namespace lark::velmosdk
