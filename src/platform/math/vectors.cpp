/*
 * Works out colour mixes, rotations and steps, taking and giving angles in degrees and turning
 * them into radians inside. directionOf returns zero for a vector too short to divide by its
 * length, and shortestTurn tests for that zero before it builds a turn.
 */
#include "platform/math/vectors.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace lark {
namespace {

constexpr float kTooShort = 1e-5f;

}  // namespace

Color mix(const Color& from, const Color& to, float amount) {
  return {glm::mix(from.r, to.r, amount), glm::mix(from.g, to.g, amount), glm::mix(from.b, to.b, amount),
          glm::mix(from.a, to.a, amount)};
}

Quat turnAboutZ(float degrees) {
  const float half = degrees * kRadiansPerDegree / 2;
  return {std::cos(half), 0, 0, std::sin(half)};
}

Quat fromEuler(Vec3 degrees) { return Quat(degrees * kRadiansPerDegree); }

Vec3 toEuler(Quat rotation) { return glm::eulerAngles(rotation) / kRadiansPerDegree; }

float angleAboutZ(Quat rotation) {
  const Vec3 right = rotation * Vec3{1, 0, 0};
  // The angle is that of the turned x axis as seen in the plane, so it lies between -180 and 180.
  return std::atan2(right.y, right.x) / kRadiansPerDegree;
}

Quat shortestTurn(Vec3 from, Vec3 to) {
  const Vec3 a = directionOf(from);
  const Vec3 b = directionOf(to);
  if (a == Vec3{0} || b == Vec3{0}) return kNoTurn;
  const Vec3 halfway = directionOf(a + b);
  if (halfway == Vec3{0}) return turnAboutZ(180);
  // The halfway vector stands at half the angle, so its dot and cross products with `a` are
  // already the cosine and sine a quaternion holds.
  return glm::normalize(Quat(glm::dot(a, halfway), glm::cross(a, halfway)));
}

Vec3 directionOf(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTooShort ? vector / length : Vec3{0};
}

Vec3 moveToward(Vec3 from, Vec3 target, float step) {
  const float distance = glm::distance(from, target);
  // Zero is tested by itself, since a negative `step` would pass the second test and then divide
  // by it.
  if (distance == 0 || distance <= step) return target;
  return from + (target - from) * (step / distance);
}

}  // namespace lark
