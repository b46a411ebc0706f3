#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace oona {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = 0.017453292519943295F;

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Steps towards `to` without passing it.
inline float MoveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step ? to : from + (to - from) * (step / distance);
}

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend bool operator==(Color, Color) = default;
  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGray{0.5F, 0.5F, 0.5F, 1};

/// An axis-aligned rectangle; y grows upwards.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A 2D scale, rotation and translation, stored as where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// False once a scale of zero has flattened the plane.
  bool IsInvertible() const { return std::abs(Determinant()) > 1e-12F; }

  /// The point that `Apply` takes to `point`; the origin when there is none.
  Vec2 Unapply(Vec2 point) const {
    if (!IsInvertible()) return {0, 0};
    const Vec2 v = point - origin;
    return Vec2(v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y) / Determinant();
  }

  /// The smallest axis-aligned rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5F;
    const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
  }

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
  }
};

}  // namespace oona
