#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace zarvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and opacity from 0 to 1, as the screen shows them (sRGB, not premultiplied).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// An axis-aligned rectangle; `min` is its bottom-left corner.
struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A half-line; `direction` has length 1.
struct Ray {
  Vec3 origin, direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// From `from` at t = 0 to `to` at t = 1, and on beyond both.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The rotation about z, then x (positive looks down), then y (positive turns right).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// The rotation that turns +z to `forward`; no rotation for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace zarvo
