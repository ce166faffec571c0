/*
 * Records where a type's fields lie and moves values between them and data. The tables are filled
 * once from a blank instance; `read`, `write` and `visitRefs` then serve other instances by adding
 * each field's offset to their address.
 */
#include "platform/scene/schema.h"

#include <algorithm>
#include <stdexcept>

namespace lark {
namespace {

template <class Member>
const Member& named(const std::vector<Member>& members, const Data& name, std::string_view kind) {
  const auto found = std::ranges::find(members, name.asText(), &Member::name);
  if (found != members.end()) return *found;
  std::vector<std::string> known;
  for (const Member& member : members) known.push_back(member.name);
  // This has to throw, as there is no member to return.
  name.failUnknown(kind, known);
}

}  // namespace

const Field& Schema::fieldNamed(const Data& name) const { return named(fields_, name, "field"); }

const Method& Schema::methodNamed(const Data& name) const { return named(methods_, name, "method"); }

void Schema::read(void* owner, const Data& values, Reader& reader) const {
  for (const auto& [name, value] : values.entries()) {
    // Looked up before the null check, so an unknown name fails even without a value.
    const Field& field = fieldNamed(name);
    if (value) field.type->read(field.in(owner), value, reader);
  }
}

Data Schema::write(const void* owner) const {
  std::vector<Data::Entry> entries;
  for (const Field& field : fields_) entries.push_back({Data::ofText(field.name), field.type->write(field.in(owner))});
  return Data::ofMap(std::move(entries));
}

void Schema::visitRefs(void* owner, const RefVisitor& visit) const {
  for (const Field& field : fieldsWithRefs_) field.type->visitRefs(field.in(owner), visit);
}

// Names are not checked for repeats here; `methodNamed` finds the one added first.
void Schema::add(Method method) { methods_.push_back(std::move(method)); }

void Schema::addField(std::string_view name, const void* member, const FieldType& type) {
  // A member that lies before the blank instance wraps round to a huge unsigned offset, so one
  // comparison rejects both sides: for a size of 48, offset 40 passes, while 48 and -8 fail.
  const std::size_t offset = reinterpret_cast<std::uintptr_t>(member) - reinterpret_cast<std::uintptr_t>(blank_);
  if (offset >= size_) throw std::logic_error(std::string(name) + " is not a member");
  if (std::ranges::count(fields_, name, &Field::name) > 0) {
    throw std::logic_error(std::string(name) + " is described twice");
  }
  fields_.push_back({std::string(name), offset, &type});
  // `visitRefs` calls this function without a check, so only types that have one may enter the
  // list.
  if (type.visitRefs) fieldsWithRefs_.push_back(fields_.back());
}

// A private member is known without its trailing underscore.
void Schema::addFields(std::string_view names,
                       std::initializer_list<std::pair<const void*, const FieldType*>> members) {
  // Names and members pair up by position: `speed_, lives_` become "speed" and "lives".
  auto member = members.begin();
  for (std::string_view name : split(names, ", ")) {
    if (name.ends_with('_')) name.remove_suffix(1);
    addField(name, member->first, *member->second);
    ++member;
  }
}

}  // namespace lark
