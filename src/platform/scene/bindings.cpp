/*
 * Turns a line of asset text into a call that can be run many times. Reading does the lookups: it
 * splits the line into words, finds the method in a schema, settles the target and checks the
 * arguments, so a bad line fails there and not in play. Running only resolves the component and
 * passes the stored words on with a fresh reader. A binding must therefore be read before it is
 * run.
 */
#include "platform/scene/bindings.h"

#include <fmt/core.h>

#include "platform/assets/templates.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace lark {
namespace {

// Tells a call from a path: "Door.open" is a call, while "../Door" is ruled out by its slash and
// ".." by its first character. An empty word has no dot, so front() is not reached.
bool namesMethod(std::string_view word) {
  return word.find('.') != std::string_view::npos && word.find('/') == std::string_view::npos && word.front() != '.';
}

// The object itself and its ancestors come first, then whatever lies below them.
Object* nearestWith(Object& from, TypeKey type) {
  for (Object* above = &from; above; above = above->parent()) {
    if (above->findComponent(type)) return above;
  }
  Object* found = nullptr;
  // Widens the search by one ancestor at a time, so a sibling's subtree is seen before more
  // distant ones. forTree visits the whole tree, so the test on `found` keeps the first match.
  for (Object* around = &from; around && !found; around = around->parent()) {
    around->forTree([&](Object& object) {
      if (!found && object.findComponent(type)) found = &object;
    });
  }
  return found;
}

}  // namespace

const Schema& objectSchema() {
  // Built once and kept, since bindings hold pointers to its methods.
  static const Schema schema = [] {
    Schema s;
    s.method("show", &Object::show);
    s.method("hide", &Object::hide);
    s.method("setActive", &Object::setActive);
    s.method("destroy", &Object::destroy);
    return s;
  }();
  return schema;
}

void checkArguments(const Method& method, std::span<const Data> arguments, const Data& where, Reader& reader) {
  // The count has to match before the loop, which indexes the parameters by argument.
  if (arguments.size() != method.parameters.size()) {
    where.fail(fmt::format("'{}' takes {} arguments, not {}", method.name, method.parameters.size(), arguments.size()));
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) method.parameters[i]->check(arguments[i], reader);
}

void Binding::read(const Data& line, Reader& reader) {
  const auto word = [&](std::string_view text) { return Data::ofWord(std::string(text), line.origin()); };
  const std::vector<std::string_view> words = split(line.asText(), " ");
  // The index of the call among the words: 0 for "Object.setActive true", 1 for "Menu
  // Object.show". What follows it are the arguments.
  const std::size_t call = words.empty() || namesMethod(words[0]) ? 0 : 1;
  if (call >= words.size() || !namesMethod(words[call])) line.fail("expected [PATH] Component.method [ARGUMENT...]");
  const Data typeName = word(words[call].substr(0, words[call].find('.')));
  const Data methodName = word(words[call].substr(words[call].find('.') + 1));

  *this = {};
  line_ = line;
  owner_ = reader.owner;
  if (call == 1) target_ = reader.object(word(words[0]));

  if (typeName.asText() == "Object") {
    method_ = &objectSchema().methodNamed(methodName);
    if (!target_) target_ = reader.owner;
  } else {
    const ComponentRegistry& registry = Scene::current().registry();
    const ComponentType* type = registry.find(std::string_view(typeName.asText()));
    if (!type) typeName.failUnknown("component", registry.names());
    type_ = type->keys.front();
    method_ = &type->schema.methodNamed(methodName);
    // The result goes unused here; run() finds the component again from the object.
    if (call == 1) reader.entity(word(words[0]), type_);
    if (!target_) target_ = nearestWith(reader.owner, type_);
    inStartScene_ = !target_;
  }

  for (std::size_t i = call + 1; i < words.size(); ++i) arguments_.push_back(word(words[i]));
  checkArguments(*method_, arguments_, line, reader);
}

// The visitor gets the handles themselves and can repoint them. An empty one is skipped, as
// target_ is when the start scene will be searched.
void Binding::visitRefs(const RefVisitor& visit) {
  visitRefsIn(owner_, visit);
  visitRefsIn(target_, visit);
}

void Binding::run() const {
  Entity* target = nullptr;
  if (inStartScene_) {
    target = Scene::current().findInStartScene(type_);
  } else {
    // Without a type_ the call is on the object itself.
    target = type_ ? static_cast<Entity*>(target_->findComponent(type_)) : &*target_;
  }
  if (!target) fault(fmt::format("nothing here can run '{}'", line_.asText()));
  Reader reader{*owner_, assets()};
  method_->call(*target, arguments_, reader);
}

void Bindings::read(const Data& lines, Reader& reader) {
  // A single line becomes a list of one. A missing value is passed on as it is, since wrapping it
  // would make a binding out of nothing.
  readValue(calls_, lines.isList() || !lines ? lines : Data::ofList({lines}), reader);
}

Data Bindings::write() const { return writeValue(calls_); }

void Bindings::visitRefs(const RefVisitor& visit) { visitRefsIn(calls_, visit); }

void Bindings::run() const {
  for (const Binding& call : calls_) call.run();
}

}  // namespace lark
