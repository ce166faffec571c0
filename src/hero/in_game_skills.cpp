/*
 * Casts the heroine's skills, starts her super and keeps their buttons up to date. Both cast
 * entries go through one gate that checks and charges her, then start a timed sequence on the
 * button; its end makes the skill ready again, except for skill 4. A change in her points only
 * raises flags, which the display methods take down when they next run.
 */
#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "hero/in_game.h"
#include "hero/panel_teach.h"
#include "hero/player.h"
#include "hero/skill_point_ui.h"
#include "hero/slot_buttons.h"
#include "platform/script.h"
#include "platform/ui/label.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

struct SkillRule {
  int pointsNeeded;
  float storyCooldown, runCooldown;
};

// Skill 4 does not come back after its "cooldown", which only times the button's overlay.
constexpr SkillRule kSkillRules[] = {
    {4, 0.5f, 0.5f},
    {5, 3, 3},
    {4, 1, 0.5f},
    {8, 2, 2},
};

constexpr int kRunCountdownSlot = 1;
constexpr float kSuperFlashTime = 1, kCutInTime = 1.2f;

bool isSkill(Skill skill) { return skill >= Skill::Skill01 && skill <= Skill::Skill04; }

// The wait spans many frames, so `button` is taken by value and stays valid in the sequence. Skill
// 2 is refused for 3 seconds, until the last line sets its readiness again.
Sequence coolDown(InGame& owner, Skill skill, ObjectRef button, float seconds, int countdownSlot) {
  if (skill == Skill::Skill04) {
    button->get<Button_Skill>().startCooldownWithoutCountdown(seconds);
  } else {
    button->get<Button_Skill>().startCooldown(seconds, countdownSlot);
  }
  co_await Wait{seconds};
  button->get<Button_Skill>().endCooldown();
  if (skill != Skill::Skill04) owner.skillReady[rowOf(skill)] = true;
}

void markReady(const InGame& owner, Skill skill, ObjectRef button) {
  // While a skill is cooling down its button is left as it is; whether she can pay matters only
  // once it is ready.
  if (!button || !owner.skillReady[rowOf(skill)]) return;
  button->get<Button_Skill>().SkillButton->setActive(heroine().SkillPoint >= heroine().skillCost(skill));
}

void endCooldowns(std::span<const ObjectRef> buttons) {
  for (const ObjectRef& button : buttons) {
    if (button) button->get<Button_Skill>().endCooldown();
  }
}

}  // namespace

// --- Casting

bool InGame::cast(Skill skill) {
  if (!isSkill(skill)) return false;
  Player& player = heroine();
  const SkillRule& rule = kSkillRules[rowOf(skill)];
  // The gate reads pointsNeeded, while the charge below is skillCost. They agree at the starting
  // costs: with 8 points skill 4 passes and leaves 0.
  if (!skillReady[rowOf(skill)] || player.death || player.SkillPoint < rule.pointsNeeded) return false;

  if (player.IsSupre) player.IsSupreSkill = true;
  player.SkillPoint -= player.skillCost(skill);
  skillPointsChanged();
  player.castSkill(skill);
  // A held key asks again in every frame, and this is what turns those repeats away.
  skillReady[rowOf(skill)] = false;
  if (skill != Skill::Skill04) game().bgUnit->skillBackdropDue[rowOf(skill)] = true;
  return true;
}

void InGame::castStorySkill(int slot, Skill skill) {
  if (!cast(skill)) return;
  const float seconds = kSkillRules[rowOf(skill)].storyCooldown;
  startSequence(coolDown(*this, skill, skillButtons.at(slot)[rowOf(skill)], seconds, slot));
  if (skill != Skill::Skill04) startSequence(showFor(countdownTexts[slot]->object(), seconds));
}

void InGame::castRunSkill(Skill skill) {
  if (!cast(skill)) return;
  const int row = rowOf(skill);
  startSequence(coolDown(*this, skill, runSkillButtons[row], kSkillRules[row].runCooldown, kRunCountdownSlot));
}

void InGame::SkillButtonInit() {
  for (const auto& slot : skillButtons) endCooldowns(slot);
  endCooldowns(runSkillButtons);
  for (const Ref<Label>& text : countdownTexts) text->object().hide();
  skillReady.fill(true);
}

// The cooldown sequence leaves skill 4 unready, so it stays refused until this or SkillButtonInit
// is called.
void InGame::rearmSkill04() { skillReady[rowOf(Skill::Skill04)] = true; }

void InGame::StartSuper() {
  Player& player = heroine();
  // The super button stays up while she is down, and may be tapped twice in a frame.
  if (player.death || player.IsSupre) return;
  player.IsSupre = true;
  player.Super();
  startSequence(showFor(Button_super_effect, kSuperFlashTime));
  startSequence(showFor(Cutin_hero01, kCutInTime));
  Sound::PlayAudioByName("se_tavo_super");
  skillPointsChanged();
  player.Ef_tavo_SupStart();
  // A tap on the super button has to close tip 2 as the key does. T02start outlives the panel,
  // hence the test that it is showing.
  if (game().PanelTeach->isActiveSelf() && game().PanelTeach->get<PanelTeach>().T02start) game().teachbutton02();
}

// --- What the buttons show

void InGame::skillPointsChanged() { SkillPointTextOn_start = CanSkillButtonSetActive = SPbar->SP_Break = true; }

void InGame::SkillText() {
  for (int slot = 0; const Skill skill : {Skill01Num, Skill02Num}) {
    if (isSkill(skill)) setText(skillCostTexts[slot], heroine().skillCost(skill));
    // Counted even for a slot without a skill, so that the second slot keeps index 1.
    ++slot;
  }
}

void InGame::SkillPointTextOn() {
  if (!std::exchange(SkillPointTextOn_start, false)) return;
  Player& player = heroine();
  // At Sp level 2 the cap is 10 + 5 * 2 = 20, so 23 points become 20 here.
  player.SkillPoint = std::min(player.SkillPoint, player.skillPointCap());
  setText(SkillPointText, player.SkillPoint);
}

void InGame::SkillButtonSetActive() {
  if (std::exchange(CanSkillButtonSetActive, false)) {
    const bool superReady = heroine().SkillPoint >= kSuperThreshold && !heroine().IsSupre;
    setShown(Button_super, superReady);
    setShown(heroine().ef_supre_ready, superReady);
  }
  // Runs on every call, outside the flag, because a cooldown that ends sets skillReady without
  // raising CanSkillButtonSetActive.
  for (int slot = 0; const Skill skill : {Skill01Num, Skill02Num}) {
    if (isSkill(skill)) markReady(*this, skill, skillButtons[slot][rowOf(skill)]);
    ++slot;
  }
}

void InGame::One_SkillButtonSetActive() {
  for (const Skill skill : kSkills) markReady(*this, skill, runSkillButtons[rowOf(skill)]);
}

}  // namespace lark
