/*
 * Offers the routes of the single-level run as a column of doors and takes the one she stays in.
 * OpenOneLv shows the doors whose route is untaken and due, a door fills its ring while she is
 * inside, and a full ring calls enter. That raises Round, points BgNum at the route's first
 * background and closes the doors, so that the boss chain goes on from there.
 */
#include "onemode/one_select.h"

#include <vector>

#include "core/game.h"
#include "core/hit_feedback.h"
#include "hero/player.h"
#include "onemode/bg_unit_one.h"
#include "platform/physics/collider.h"
#include "platform/script.h"
#include "platform/ui/image.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

struct Route {
  int firstBackground;
  int fromRound;  // Its door is on offer once she has taken this many.
};

// Indexed by L_SIDE, like doors and taken, so the orders must agree. With no door taken the first
// three are on offer, and each of the other two joins after one more.
constexpr Route kRoutes[kRouteCount] = {{4, 0}, {7, 0}, {10, 0}, {13, 1}, {15, 2}};

constexpr int kFirstRouteNumber = 2;
constexpr float kColumnX = 1.8f, kDoorSpacing = 1;
constexpr float kSecondsToEnter = 2;

bool isHeroine(const Collider& collider) { return collider.object().find<Player>() != nullptr; }

}  // namespace

// --- A door

void OneSelect::describe(Schema& s) {
  FIELDS(s, Icon, Zhezhao, Load, L_side);
  METHODS(s, IsSelect);
}

void OneSelect::IsSelect() {
  Load->object().show();
  Load->object().setPosition(uiPoint(Icon->position()));
}

void OneSelect::emptyRing() {
  Load->setFillAmount(0);
  Zhezhao->hide();
}

void OneSelect::onTriggerStay(Collider& other) {
  if (!isHeroine(other)) return;
  Zhezhao->show();
  // Two seconds of game time inside fill the ring, and leaving sooner starts it over. The test for
  // exactly 1 relies on the fill stopping there.
  Load->setFillAmount(Load->fillAmount() + gameClock().stepLength() / kSecondsToEnter);
  if (Load->fillAmount() == 1) routeDoors().enter(L_side);
}

void OneSelect::onTriggerExit(Collider& other) {
  if (isHeroine(other)) emptyRing();
}

// --- All of them

void OneSelsctLevel::describe(Schema& s) {
  s.family("OneLv##", doors, kFirstRouteNumber);
  s.family("load##", rings, kFirstRouteNumber);
  s.family("L_##_IsOk", taken, kFirstRouteNumber);
  METHODS(s, OpenOneLv, CloseAll);
}

void OneSelsctLevel::OpenOneLv() {
  std::vector<ObjectRef> offered;
  for (int route = 0; route < kRouteCount; ++route) {
    if (taken[route] || game().bgUnit->bgunit_one->Round < kRoutes[route].fromRound) continue;
    offered.push_back(doors[route]);
    BGUnit_One::getReady(kRoutes[route].firstBackground, Needed::soon);
  }
  // Centres the column on 0: three doors stand at 1, 0 and -1, two at 0.5 and -0.5.
  float y = (static_cast<float>(offered.size()) - 1) * kDoorSpacing / 2;
  for (const ObjectRef& door : offered) {
    door->setPosition({kColumnX, y, kPlayDepth});
    door->show();
    y -= kDoorSpacing;
  }
}

// A door that is hidden never hears her leave, so its ring is emptied here.
void OneSelsctLevel::CloseAll() {
  for (const ObjectRef& door : doors) {
    door->get<OneSelect>().emptyRing();
    door->hide();
  }
  for (const ObjectRef& ring : rings) ring->hide();
}

void OneSelsctLevel::enter(L_SIDE route) {
  BGUnit_One& backgrounds = *game().bgUnit->bgunit_one;
  ++backgrounds.Round;
  backgrounds.BgNum = kRoutes[static_cast<int>(route)].firstBackground;
  taken[static_cast<int>(route)] = true;
  CloseAll();
}

}  // namespace lark
