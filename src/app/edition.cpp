/*
 * Overwrites one field of the start scene's Game component by way of its schema, so that the
 * field's own type turns the text into a value.
 */
#include "app/edition.h"

#include "platform/assets/templates.h"
#include "platform/scene/scene.h"

namespace lark {

void chooseEdition(const std::string& name) {
  const Scene& scene = Scene::current();
  const ComponentType* type = scene.registry().find(std::string_view("Game"));
  Component* game = type ? scene.findInStartScene(type->keys.front()) : nullptr;
  // Without such a component the name is dropped unread, and so goes unchecked.
  if (!game) return;
  const Field& field = type->schema.fieldNamed(Data::ofText("gametype"));
  Reader reader{game->object(), assets()};
  field.type->read(field.in(game), Data::ofText(name), reader);
}

}  // namespace lark
