#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lark {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Quat kNoTurn{1, 0, 0, 0};
inline constexpr float kRadiansPerDegree = 0.017453292519943295f;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

Color mix(const Color& from, const Color& to, float amount);

// Angles are in degrees, anticlockwise as the camera sees them.
Quat turnAboutZ(float degrees);
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);
float angleAboutZ(Quat rotation);

// No turn if either vector is zero; a half turn about z for exact opposites, so that flat things stay in the plane.
Quat shortestTurn(Vec3 from, Vec3 to);

// The zero vector for anything too short to have a direction.
Vec3 directionOf(Vec3 vector);

// Goes at most `step` and lands exactly on the target.
Vec3 moveToward(Vec3 from, Vec3 target, float step);

}  // namespace lark
