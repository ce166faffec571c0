#pragma once

#include <span>
#include <string_view>

#include "platform/assets/data.h"

namespace lark {

class Object;

// An object's state and operations by name. A member is "Component.field" or "Component.method"; every component also
// has the field `enabled`, and the object has `active`, `position` and `children` (read only). A wrong name or value
// throws, with the nearest right name.
Data getMember(Object& object, std::string_view member);
void setMember(Object& object, std::string_view member, const Data& value);
// Null if the method gives nothing. A fault in it is reported like any handler's.
Data callMember(Object& object, std::string_view member, std::span<const Data> arguments);

}  // namespace lark
