#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/data.h"
#include "platform/scene/object.h"
#include "platform/system/service.h"

namespace lark {

class AssetLibrary;
class ComponentRegistry;

// Every entry is a template but bases, clips, captions, sounds, settings and scenes.
bool isTemplatePath(std::string_view path);

// Builds the object trees that asset entries describe, each when it is first asked for. Whatever is wrong with an
// entry throws an AssetError.
class Templates : public Service<Templates> {
 public:
  Templates(std::shared_ptr<const AssetLibrary> assets, const ComponentRegistry& registry);
  ~Templates();

  const AssetLibrary& library() const { return *assets_; }

  Object& get(const Data& path);
  // The template whose tree holds this object or component; null if it is in none that has been built.
  Object* templateHolding(const Entity* entity);
  void buildAll();
  // Builds those not built yet, one after another, until that much time has gone. Does nothing once all are built.
  void buildFor(std::chrono::microseconds time);
  // A tree of its own, whose children are to be the roots of the scene.
  std::unique_ptr<Object> buildScene(const std::string& path);
  // A tree of its own, from an entry that needs no bases or parameters worked out.
  std::unique_ptr<Object> build(const std::string& name, const Data& entry) const;

 private:
  struct Unread {
    Component* component;
    Data fields;
  };

  void shape(Object& object, const Data& entry, std::vector<Unread>& unread) const;
  void readProperty(Object& object, const std::string& key, const Data& value) const;
  void readFields(const std::vector<Unread>& unread) const;

  std::shared_ptr<const AssetLibrary> assets_;
  const ComponentRegistry& registry_;
  std::map<std::string, std::unique_ptr<Object>, std::less<>> built_;
  // What `buildFor` has still to look at, last first.
  std::optional<std::vector<std::string>> unbuilt_;
  // Each object and component of the built templates, with the template; made when first needed.
  std::unordered_map<const Entity*, Object*> holders_;
  std::size_t templatesHeld_ = 0;
};

inline const AssetLibrary& assets() { return Templates::current().library(); }

}  // namespace lark
