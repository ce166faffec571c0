/*
 * Reads the input settings into maps of actions and axes, and looks them up by name. Names are
 * checked while reading, so a misspelled key, button or field is reported at its place in the
 * settings and not when the game first asks for it. Actions are read before axes, because an axis
 * refers to two of them.
 */
#include "platform/input/input_map.h"

#include <algorithm>

#include "platform/assets/data.h"
#include "platform/system/log.h"
#include "platform/system/strings.h"

namespace lark {
namespace {

void allowOnly(const Data& map, const std::vector<std::string>& fields) {
  for (const Data::Entry& entry : map.entries()) {
    if (std::ranges::count(fields, entry.key.asText()) == 0) entry.key.failUnknown("field", fields);
  }
}

InputMap::Action readAction(const Data& data) {
  allowOnly(data, {"keys", "buttons"});
  InputMap::Action action;
  for (const Data& name : data["keys"].items()) {
    const std::optional<Control> key = findKey(name.asText());
    if (!key) name.failUnknown("key", keyNames());
    action.controls.push_back(*key);
  }
  // Taken between the two loops, as it marks where keys end and buttons begin: two keys and one
  // button give 2 of 3 controls.
  action.keyCount = action.controls.size();
  for (const Data& name : data["buttons"].items()) {
    const std::optional<Control> button = findPadControl(name.asText());
    if (!button) name.failUnknown("button", padControlNames());
    action.controls.push_back(*button);
  }
  return action;
}

template <class Value>
const Value& lookUp(const std::map<std::string, Value, std::less<>>& map, const char* kind, std::string_view name) {
  if (const auto found = map.find(name); found != map.end()) return found->second;
  // Static, because a reference to it is returned.
  static const Value kUnbound;
  // With no entries at all, each name counts as unbound: its action has no controls and its axis
  // stays at 0. Once there are entries, an unknown name is a fault that lists the known ones.
  if (map.empty()) return kUnbound;
  std::vector<std::string> known;
  for (const auto& entry : map) known.push_back(entry.first);
  fault(unknownName(kind, name, known));
}

}  // namespace

InputMap::InputMap(const Data& settings) {
  if (!settings) return;
  allowOnly(settings, {"deadZone", "actions", "axes"});
  if (const Data& deadZone = settings["deadZone"]) {
    deadZone_ = deadZone.asFloat();
    // A dead zone of 1 would make padValue() divide by 0.
    if (deadZone_ < 0 || deadZone_ >= 1) deadZone.fail("a dead zone is at least 0 and less than 1");
  }
  for (const auto& [name, action] : settings["actions"].entries()) actions_[name.asText()] = readAction(action);
  for (const auto& [name, axis] : settings["axes"].entries()) {
    const std::span<const Data> ends = axis.items();
    if (ends.size() != 2) name.fail("an axis is two actions: [negative, positive]");
    for (const Data& end : ends) {
      // Ensures that Input::axis() can look up both ends without a fault.
      if (!actions_.contains(end.asText())) end.failUnknown("action", settings["actions"].keys());
    }
    axes_[name.asText()] = {ends[0].asText(), ends[1].asText()};
  }
}

const InputMap::Action& InputMap::action(std::string_view name) const { return lookUp(actions_, "action", name); }

const InputMap::Axis& InputMap::axis(std::string_view name) const { return lookUp(axes_, "axis", name); }

}  // namespace lark
