/*
 * Grows a chain of pieces behind a head, one at a time, and makes each follow the nearest living
 * piece before it. A boss's chain is armed through `guci2_start` once it is grown; when no rib is
 * left, onFrame disarms it and starts the warnings that lead to the rage effect. A trap's chain
 * grows without being armed.
 */
#include "bosses/brain/boss_trailing.h"

#include <algorithm>
#include <span>

#include "bosses/body/enemy_boss.h"
#include "core/game.h"
#include "monsters/enemy.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

constexpr float kSecondsPerPiece = 0.2f;
constexpr float kSlack = 0.4f;
constexpr int kWarnings = 3;

bool exists(const ObjectRef& piece) { return static_cast<bool>(piece); }

}  // namespace

void Boss_Trailing::describe(Schema& s) {
  FIELDS(s, IsTrap, InsObjNum, speed, obj_ci, obj_wei, guci2_start);
  for (int i = 0; i < kRibs; ++i) s.field(numbered("ci##", i + 1), pieces[i]);
  s.field("wei", pieces.back());
}

Sequence Boss_Trailing::InsObj() {
  co_await grow(game().bgUnit->object());
  // Set after the growth, because slots still empty would look like ribs shot away.
  guci2_start = true;
}

Sequence Boss_Trailing::InsObj_Trap() { return grow(object().parent()->parent()); }

Sequence Boss_Trailing::grow(ObjectRef parent) {
  // Slots 0 to 9 take ribs and slot 10 the tail, so a full chain needs 11 pieces and about 2.2
  // seconds. The cap keeps a larger InsObjNum inside the array.
  for (int i = 0; i < std::min(InsObjNum, kRibs + 1); ++i) {
    co_await Wait{kSecondsPerPiece};
    pieces[i] = instantiate(i < kRibs ? obj_ci : obj_wei, parent);
    pieces[i]->setPosition(object().position());
  }
}

void Boss_Trailing::onFrame(float) {
  if (guci2_start && std::ranges::none_of(std::span(pieces).first(kRibs), exists)) {
    guci2_start = false;
    startSequence(IE_Guci2Start());
  }
  const Object* leader = &object();
  for (const ObjectRef& piece : pieces) {
    // A lost piece is passed over, and the next one closes up to the last that lives.
    if (!piece) continue;
    trail_ci(*leader, *piece);
    leader = &*piece;
  }
}

void Boss_Trailing::trail_ci(const Object& leader, Object& follower) const {
  const Vec3 gap = leader.position() - follower.position();
  if (glm::length(gap) < kSlack) return;
  follower.moveBy(directionOf(gap) * speed * frameTime());
  follower.setRotation(shortestTurn({-1, 0, 0}, gap));
}

Sequence Boss_Trailing::IE_Guci2Start() {
  for (int i = 0; i < kWarnings; ++i) {
    game().IsWarning = true;
    co_await Wait{1};
  }
  object().get<Enemy_boss>().effect_jump->show();
}

void Boss_Trailing::killPieces() {
  for (const ObjectRef& piece : pieces) {
    if (piece) piece->get<Enemy>().Die();
  }
}

}  // namespace lark
