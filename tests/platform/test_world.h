#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/script.h"
#include "playtest/event_record.h"

namespace lark {

// A launched engine on a few lines of YAML, which must hold "Scene/start". A fault that the test has not taken from
// `events` by the end fails it.
class TestWorld {
 public:
  explicit TestWorld(const std::string& yaml, void (*addComponents)(ComponentRegistry&) = nullptr,
                     EngineOptions options = {});
  ~TestWorld();

  void frames(int count, float seconds = 0.02f);
  // In frames of one physics step each.
  void run(float seconds);

  Object& operator[](std::string_view path) const { return *findObject(path); }

  EventRecord events;

 private:
  ComponentRegistry registry_;
  std::optional<Engine> engine_;
};

}  // namespace lark
