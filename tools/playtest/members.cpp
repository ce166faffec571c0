/*
 * Reads, writes and calls parts of a scene object that are named in text. The object's own names
 * are tried first; any other is split into a component and a member, which is then looked up in
 * the schema of the component's type. Values pass as `Data` and are converted by the field's type,
 * with a `Reader` made for the object.
 */
#include "playtest/members.h"

#include <fmt/format.h>

#include "platform/assets/templates.h"
#include "platform/scene/bindings.h"
#include "platform/scene/component_registry.h"
#include "playtest/headless_game.h"

namespace lark {
namespace {

// Holds a reference to the component, so it is meant for immediate use and must not outlive it.
struct Member {
  Component& component;
  Data name;

  const Schema& schema() const { return component.type().schema; }
  bool isEnabledFlag() const { return name.asText() == "enabled"; }
};

// Splits at the first dot: "Button.size" gives the type "Button" and the name "size". If an object
// has several components of one type, the first is taken. The names passed over are collected for
// the error message.
Member memberOf(Object& object, std::string_view member) {
  const std::size_t dot = member.find('.');
  if (dot == member.npos) throw UsageError(fmt::format("expected Component.name, not '{}'", member));
  const std::string_view typeName = member.substr(0, dot);
  std::vector<std::string> present;
  for (const auto& component : object.components()) {
    if (component->type().name == typeName) return {*component, Data::ofText(std::string(member.substr(dot + 1)))};
    present.push_back(component->type().name);
  }
  throw UsageError(
      fmt::format("{} has no component '{}'; it has [{}]", object.path(), typeName, fmt::join(present, ", ")));
}

Data childNames(const Object& object) {
  std::vector<Data> names;
  for (const Object* child : object.children()) names.push_back(Data::ofText(child->name));
  return Data::ofList(std::move(names));
}

Data call(Object& object, Entity& target, const Method& method, std::span<const Data> arguments) {
  Reader reader{object, assets()};
  // Checked outside `guarded`, so that wrong arguments throw to the caller, while a fault in the
  // method itself is reported as the game's. After such a fault the result is still the empty
  // `Data`.
  checkArguments(method, arguments, Data::ofText(method.name), reader);
  Data result;
  guarded(object, [&] { result = method.call(target, arguments, reader); });
  return result;
}

}  // namespace

Data getMember(Object& object, std::string_view member) {
  if (member == "active") return writeValue(object.isActive());
  if (member == "position") return writeValue(object.position());
  if (member == "children") return childNames(object);

  const Member found = memberOf(object, member);
  // Every component has this flag outside its schema, so it is answered before the schema is
  // asked.
  if (found.isEnabledFlag()) return writeValue(found.component.enabled());
  const Field& field = found.schema().fieldNamed(found.name);
  return field.type->write(field.in(&found.component));
}

void setMember(Object& object, std::string_view member, const Data& value) {
  Reader reader{object, assets()};
  // `children` has no case here, so setting it ends in `memberOf`, which throws for want of a dot.
  if (member == "active") return object.setActive(value.asBool());
  if (member == "position") return object.setPosition(readAs<Vec3>(value, reader));

  const Member found = memberOf(object, member);
  if (found.isEnabledFlag()) return found.component.setEnabled(value.asBool());
  const Field& field = found.schema().fieldNamed(found.name);
  field.type->read(field.in(&found.component), value, reader);
}

Data callMember(Object& object, std::string_view member, std::span<const Data> arguments) {
  // The prefix "Object." leads to the object's own methods and is tested before the components, so
  // a component type of that name could not be reached here.
  if (constexpr std::string_view kOwn = "Object."; member.starts_with(kOwn)) {
    const Data name = Data::ofText(std::string(member.substr(kOwn.size())));
    return call(object, object, objectSchema().methodNamed(name), arguments);
  }
  const Member found = memberOf(object, member);
  return call(object, found.component, found.schema().methodNamed(found.name), arguments);
}

}  // namespace lark
