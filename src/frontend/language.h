#pragma once

#include <array>

#include "core/kinds.h"
#include "platform/scene/component.h"

namespace lark {

class Button;

// An element's variant for each language. Any of them may be missing; the English one then stands in.
using LanguageVariants = std::array<ObjectRef, kLanguageCount>;

// Empty if there is neither that variant nor an English one, or no such language.
ObjectRef variantFor(const LanguageVariants& variants, UILanguage language);
void showVariant(const LanguageVariants& variants, UILanguage language);

// Makes it the game's language and saves it.
void chooseLanguage(UILanguage language);

// Shows the variant for the game's language each time its object appears. Plain text needs only a caption.
struct Language : Component {
  LanguageVariants variants;
  bool start = true;

  void describe(Schema& s) override;
  void onEnable() override { start = true; }
  void onAfterFrame(float dt) override;
};

// The language chooser over the title.
struct LanguageButton : Component {
  std::array<Ref<Button>, kLanguageCount> buttons;

  void OnLanguageSelected(UILanguage language);

  void describe(Schema& s) override;
  void onStart() override;
};

}  // namespace lark
