#pragma once

#include "platform/math/vectors.h"

namespace lark {

class Player;

// How far the wind carries her in a step. Winds don't add up: the first one counts.
Vec2 windDrift(const Player& player);

// The nearest point at which she may be. A framing without a zone lets her go anywhere.
Vec3 withinZone(const Player& player, Vec3 point);

}  // namespace lark
