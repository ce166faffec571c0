#pragma once

#include <array>
#include <vector>

#include "core/kinds.h"
#include "frontend/level_morvane.h"
#include "platform/scene/component.h"

namespace lark {

// The widgets of the level select. `Game` turns its pages and opens its stages.

class Animator;
class Button;
class Image;
class Label;

// The screen itself.
struct PanelLevel : Component {
  static inline Ref<PanelLevel> _PanelLevel;

  ObjectRef Btn_tips_lieri;  // Lieri: scorching sun. Says what opens the second tab.
  std::array<ObjectRef, kDifficultyCount> difficultyBadges;
  std::vector<ObjectRef> dialogs;  // They open over it without being its children.

  void DLimageUpdate();

  void describe(Schema& s) override;
  void onLoad() override { _PanelLevel = this; }
  void onEnable() override;
  void onDisable() override;
  void onFrame(float dt) override;
};

// On each stage's button.
struct LvAniImage : Component {
  Ref<Image> AniImage;         // The picture that an open stage shows.
  Ref<Animator> LvButtonIsOk;  // Cheers its first clear.
  std::array<ObjectRef, kDifficultyCount> clearMarks;

  void showUnlocked(bool unlocked);
  void showClearMarks(LevelClearCode code);

  void describe(Schema& s) override;
};

// On each tab's button. Every look is a frame and a picture (tu).
struct Button_chapter : Component {
  enum class Look { Selected, Unselected, Locked };

  ObjectRef xuanzhong, xuanzhong_tu;        // Selected.
  ObjectRef weixuanzhong, weixuanzhong_tu;  // Not selected.
  ObjectRef weijiesuo, weijiesuo_tu;        // Locked.
  ObjectRef ChapterName;

  void show(Look look, bool interactable);

  void describe(Schema& s) override;
};

// The two tabs.
struct Level_Chapter : Component {
  static inline Ref<Level_Chapter> _Level_Chapter;

  Ref<Button_chapter> Chapter01, Chapter02;

  void TouchChapter01();
  void TouchChapter02();
  void OpenChapter02();
  void CloseChapter02();

  void describe(Schema& s) override;
  void onLoad() override { _Level_Chapter = this; }
};

// Offers the rival's next level once the heroine is strong enough for it.
struct Level_EnemyHeroButton : Component {
  static inline Ref<Level_EnemyHeroButton> _EHButton;

  ObjectRef LOKI;
  Ref<Label> LokiLV_Text;
  int LokiOpenLvNum = 1;

  void ButtonStart();

  void describe(Schema& s) override;
  void onLoad() override { _EHButton = this; }
  void onEnable() override;
};

}  // namespace lark
