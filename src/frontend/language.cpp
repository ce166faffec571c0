#include "frontend/language.h"

#include <utility>

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "platform/script.h"

namespace lark {

ObjectRef variantFor(const LanguageVariants& variants, UILanguage language) {
  const ObjectRef& english = variants[rowOf(UILanguage::en_US)];
  if (language == UILanguage::Unchosen) return english;
  if (!isChosen(language)) return {};
  return variants[rowOf(language)] ? variants[rowOf(language)] : english;
}

void showVariant(const LanguageVariants& variants, UILanguage language) {
  const ObjectRef wanted = variantFor(variants, language);
  // With nothing to show, a wrong language is hidden, except where English itself is asked for.
  if (!wanted && (!isChosen(language) || language == UILanguage::en_US)) return;
  for (const ObjectRef& variant : variants) setShown(variant, variant == wanted);
}

void chooseLanguage(UILanguage language) {
  game().LanguageNum = language;
  SaveData::set(SaveKey::LanguageNum, language);
  SaveData::Save();
}

void Language::describe(Schema& s) {
  s.family("L#", variants);
  FIELDS(s, start);
}

// After the frame's other work, so that the wrong variant is never drawn.
void Language::onAfterFrame(float /*dt*/) {
  if (std::exchange(start, false)) showVariant(variants, game().LanguageNum);
}

void LanguageButton::describe(Schema& s) {
  FIELDS(s, buttons);
  METHODS(s, OnLanguageSelected);
  s.method("IsLanguage", &LanguageButton::OnLanguageSelected);
  for (int code = 1; code <= kLanguageCount; ++code) {
    s.method(numbered("IsLanguage_#", code), &LanguageButton::OnLanguageSelected, static_cast<UILanguage>(code));
  }
}

void LanguageButton::onStart() {
  const auto saved = SaveData::get<UILanguage>(SaveKey::LanguageNum);
  focusOn(buttons[rowOf(isChosen(saved) ? saved : UILanguage::en_US)]);
}

void LanguageButton::OnLanguageSelected(UILanguage language) {
  Sound::PlayAudioByName("se_UI_Login_StartGame");
  chooseLanguage(language);
  object().hide();
  // The title is shown afresh, so that it picks its variants again and takes the focus.
  game().PanelReady->hide();
  game().ReadSet();
}

}  // namespace lark
