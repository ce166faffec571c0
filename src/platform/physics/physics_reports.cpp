#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"

namespace lark {

// Exits come first, so that leaving one zone can't undo what entering its neighbour has done.
void Physics::reportContacts() {
  // Asked with rising keys, it walks a sorted list once.
  const auto searchIn = [](const std::vector<Contact>& list) {
    return [next = list.begin(), end = list.end()](const Contact& contact) mutable {
      while (next != end && next->key < contact.key) ++next;
      return next != end && next->key == contact.key;
    };
  };

  auto goesOn = searchIn(contacts_);
  for (const Contact& contact : lastContacts_) {
    if (goesOn(contact)) continue;
    report(contact, Handler::Contact, contact.solid ? &Component::onCollisionExit : &Component::onTriggerExit);
  }

  auto isKnown = searchIn(lastContacts_);
  for (const Contact& contact : contacts_) {
    if (!isKnown(contact)) {
      report(contact, Handler::Contact, contact.solid ? &Component::onCollisionEnter : &Component::onTriggerEnter);
    }
    if (!contact.solid) report(contact, Handler::TriggerStay, &Component::onTriggerStay);
  }
}

// Who is told is settled before anyone is, so both sides hear of a contact whatever the first does about it.
void Physics::report(const Contact& contact, Handler kind, ContactHandler handler) {
  if (!contact.holds()) return;
  Collider &first = *contact.first, &second = *contact.second;
  listeners_.clear();
  addListeners(first, kind);
  const std::size_t onFirstSide = listeners_.size();
  addListeners(second, kind);

  for (Component* listener : listeners_) listener->ensureStarted();
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    Component& listener = *listeners_[i];
    guarded(listener.object(), [&] { (listener.*handler)(i < onFirstSide ? second : first); });
  }
}

void Physics::addListeners(const Collider& collider, Handler kind) {
  const auto addThoseOf = [&](const Object& object) {
    for (const auto& component : object.components()) {
      if (component->type().has(kind) && component->isRunning()) listeners_.push_back(component.get());
    }
  };
  const Object& own = collider.object();
  addThoseOf(own);
  if (!own.parent()) return;
  if (const Body* body = own.findUpward<Body>(); body && &body->object() != &own) addThoseOf(body->object());
}

}  // namespace lark
