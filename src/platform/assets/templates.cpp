/*
 * Turns the Data of asset entries into trees of Object. A tree is made in two passes: `shape`
 * creates the objects, sets their own properties and attaches blank components, queueing the
 * components' fields in a list of `Unread`, and `readFields` then works through that list. `get`
 * keeps one shared tree per path in `built_` and lists it before the passes run, so a path met
 * again meanwhile leads to the same root. `buildAll` and `buildFor` go through `get`, while
 * `buildScene` and `build` leave `built_` alone and give the tree to the caller.
 */
#include "platform/assets/templates.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/assets/asset_library.h"
#include "platform/scene/component_registry.h"

namespace lark {
namespace {

// The slash counts: `Scenery/Tree` does not start with `Scene/` and so is a template.
constexpr std::string_view kNotTemplates[] = {"Base/", "Clip/", "Scene/", "Settings/", kCaptionPrefix, kSoundPrefix};
// `shape` tests for these before it asks the registry for a component. It reads `children` itself,
// while `base`, `with` and `each` are accepted but set nothing here.
constexpr std::string_view kObjectKeys[] = {"name",  "active",   "tag",  "layer", "position", "rotation",
                                            "scale", "children", "base", "with",  "each"};

// `known` is a list of the names, or a map with them as keys.
const std::string& checkedName(const Data& name, std::string_view kind, const Data& known) {
  std::vector<std::string> names;
  if (known.isMap()) {
    names = known.keys();
  } else {
    for (const Data& item : known.items()) names.push_back(item.asText());
  }
  if (std::ranges::count(names, name.asText()) == 0) name.failUnknown(kind, names);
  return name.asText();
}

// A list of three gives all the axes. Anything else is read as a Vec2 and z becomes 1, so 2, 3
// turns into 2, 3, 1.
Vec3 readScale(const Data& value, Reader& reader) {
  if (value.isList() && value.items().size() == 3) return readAs<Vec3>(value, reader);
  return {readAs<Vec2>(value, reader), 1};
}

}  // namespace

bool isTemplatePath(std::string_view path) {
  return std::ranges::none_of(kNotTemplates, [&](std::string_view prefix) { return path.starts_with(prefix); });
}

Templates::Templates(std::shared_ptr<const AssetLibrary> assets, const ComponentRegistry& registry)
    : assets_(std::move(assets)), registry_(registry) {}

Templates::~Templates() = default;

// The root is named after the last part of the path, so `Ship/Gun` gives `Gun`. Without a slash
// `rfind` returns npos, and adding 1 wraps round to 0, which keeps the whole path.
Object& Templates::get(const Data& path) {
  const std::string& name = path.asText();
  if (const auto found = built_.find(name); found != built_.end()) return *found->second;
  const Data entry = assets_->entry(path);
  if (!isTemplatePath(name)) path.fail(fmt::format("'{}' is not a template", name));

  // It is listed before its fields are read, so that templates may refer to each other.
  Object& root = *(built_[name] = std::make_unique<Object>(name.substr(name.rfind('/') + 1)));
  root.templatePath_ = name;
  try {
    std::vector<Unread> unread;
    shape(root, entry, unread);
    readFields(unread);
  } catch (const AssetError&) {
    // Takes the half-made tree out again, so that a later `get` of this path starts afresh.
    built_.erase(name);
    throw;
  }
  return root;
}

Object* Templates::templateHolding(const Entity* entity) {
  // The index is made again when the number of built templates differs from what it was made for.
  // Objects and components are both keyed as Entity, so one lookup serves either.
  if (templatesHeld_ != built_.size()) {
    holders_.clear();
    for (const auto& [path, root] : built_) {
      root->forTree([&, holder = root.get()](const Object& part) {
        holders_.emplace(&part, holder);
        for (const auto& component : part.components()) holders_.emplace(component.get(), holder);
      });
    }
    templatesHeld_ = built_.size();
  }
  const auto found = holders_.find(entity);
  return found == holders_.end() ? nullptr : found->second;
}

void Templates::buildAll() {
  for (const std::string& path : assets_->paths()) {
    if (isTemplatePath(path)) get(Data::ofText(path));
  }
}

// The clock is read between templates: one that has begun is finished even past the limit, and a
// time of zero builds none.
void Templates::buildFor(std::chrono::microseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  if (!unbuilt_) {
    unbuilt_ = assets_->paths();
    std::erase_if(*unbuilt_, [](const std::string& path) { return !isTemplatePath(path); });
    // Paths are taken off the back, so reversing the list keeps the library's order without
    // shifting the rest each time.
    std::ranges::reverse(*unbuilt_);
  }
  while (!unbuilt_->empty() && std::chrono::steady_clock::now() < end) {
    get(Data::ofText(unbuilt_->back()));
    // Removed after `get` has returned. If that throws, the path stays in the list and the next
    // call tries it again.
    unbuilt_->pop_back();
  }
}

std::unique_ptr<Object> Templates::buildScene(const std::string& path) { return build(path, assets_->entry(path)); }

std::unique_ptr<Object> Templates::build(const std::string& name, const Data& entry) const {
  auto top = std::make_unique<Object>(name);
  std::vector<Unread> unread;
  shape(*top, entry, unread);
  readFields(unread);
  return top;
}

// Makes the whole tree with blank components. Their fields are read afterwards, when all that they name exists.
void Templates::shape(Object& object, const Data& entry, std::vector<Unread>& unread) const {
  for (const auto& [key, value] : entry.entries()) {
    const std::string& name = key.asText();
    if (std::ranges::count(kObjectKeys, name) > 0) {
      // A key without a value still has its name checked, but sets nothing.
      if (value) readProperty(object, name, value);
    } else if (const ComponentType* type = registry_.find(std::string_view(name))) {
      // The object owns the component and the list has a plain pointer to it, so the tree must
      // outlive `unread`.
      if (value) unread.push_back({&object.attach(type->make(), *type), value});
    } else {
      std::vector<std::string> known = registry_.names();
      known.insert(known.end(), std::begin(kObjectKeys), std::end(kObjectKeys));
      key.failUnknown("component", known);
    }
  }
  for (const auto& [name, child] : entry["children"].entries()) {
    if (!child) continue;
    Object& added = *object.children_.emplace_back(new Object(name.asText()));
    // Linked before the recursion, so that whatever is shaped below finds the chain up to the root
    // in place.
    added.parent_ = &object;
    shape(added, child, unread);
  }
}

void Templates::readProperty(Object& object, const std::string& key, const Data& value) const {
  Reader reader{object, *assets_};
  if (key == "name") {
    object.name = value.asText();
  } else if (key == "active") {
    object.activeSelf_ = value.asBool();
  } else if (key == "tag") {
    // Tags and layers must be among the names in the settings, or the error lists the known ones.
    object.tag = checkedName(value, "tag", assets_->entryOrNull("Settings/tags"));
  } else if (key == "layer") {
    object.layer = checkedName(value, "layer", assets_->entryOrNull("Settings/layers"));
  } else if (key == "position") {
    object.pose_.position = readAs<Vec3>(value, reader);
  } else if (key == "rotation") {
    // A lone number is a turn about z, while a list gives the angles about all three axes.
    object.pose_.rotation = value.isList() ? fromEuler(readAs<Vec3>(value, reader)) : turnAboutZ(value.asFloat());
  } else if (key == "scale") {
    object.pose_.scale = readScale(value, reader);
  }
}

void Templates::readFields(const std::vector<Unread>& unread) const {
  for (const auto& [component, fields] : unread) {
    Reader reader{component->object(), *assets_};
    for (const auto& [name, value] : fields.entries()) {
      // Dealt with before the schema is asked, as it is set through `setEnabled` and not as a
      // field.
      if (name.asText() == "enabled") {
        if (value) component->setEnabled(value.asBool());
        continue;
      }
      const Field& field = component->type().schema.fieldNamed(name);
      // The field finds its place inside the component and its type reads the Data into it, so no
      // component class need be known here.
      if (value) field.type->read(field.in(component), value, reader);
    }
  }
}

Object& loadTemplate(std::string_view path) { return Templates::current().get(Data::ofText(std::string(path))); }

}  // namespace lark
