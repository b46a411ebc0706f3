/*
 * Finds an easing shape by name in a fixed table and evaluates it. The shapes are plain functions,
 * while the call operator settles both ends itself, so a shape need not hit 0 and 1 exactly.
 */
#include "engine/core/curve.h"

#include <array>
#include <cmath>
#include <numbers>

namespace oona {
namespace {

// The jump to 1 comes from the call operator once progress reaches 1.
float Step(float /*t*/) { return 0; }
float In(float t) { return t * t; }
float Out(float t) { return 1 - In(1 - t); }
float InOut(float t) { return t * t * (3 - 2 * t); }

// Dips below 0 before it rises: t = 0.5 gives about -0.088.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutBack(float t) { return 1 - InBack(1 - t); }

/// A fall and three hops, each a quarter as high as the last.
float OutBounce(float t) {
  // The fall takes 1 unit of x, the hops 1, 0.5 and 0.25. Neighbouring pieces meet at 1: at x = 2,
  // 0.25 + 0.75 and 0.0625 + 0.9375.
  const float x = t * 2.75F;
  if (x < 1) return In(x);
  if (x < 2) return In(x - 1.5F) + 0.75F;
  if (x < 2.5F) return In(x - 2.25F) + 0.9375F;
  return In(x - 2.625F) + 0.984375F;
}

// At t = 1 this is about 1.0005.
float OutElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * std::numbers::pi_v<float> * 20 / 3); }

struct NamedShape {
  std::string_view name;
  float (*shape)(float);
};

constexpr std::array<NamedShape, 9> kShapes{{{"linear", nullptr},
                                             {"step", Step},
                                             {"in", In},
                                             {"out", Out},
                                             {"in-out", InOut},
                                             {"in-back", InBack},
                                             {"out-back", OutBack},
                                             {"out-bounce", OutBounce},
                                             {"out-elastic", OutElastic}}};

}  // namespace

std::optional<Curve> Curve::Named(std::string_view name) {
  for (const NamedShape& named : kShapes) {
    if (named.name == name) return Curve(named.shape);
  }
  return std::nullopt;
}

float Curve::operator()(float progress) const {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return shape ? shape(progress) : progress;
}

}  // namespace oona
