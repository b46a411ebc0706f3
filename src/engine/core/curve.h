#pragma once

#include <optional>
#include <string_view>

namespace oona {

/// An easing curve from progress 0..1 to a factor that starts at 0, ends at 1 and may overshoot.
class Curve {
 public:
  /// A straight line.
  Curve() = default;

  /// "linear", "step", "in", "out", "in-out", "in-back", "out-back", "out-bounce" or "out-elastic".
  static std::optional<Curve> Named(std::string_view name);

  float operator()(float progress) const;

 private:
  explicit Curve(float (*shape)(float)) : shape(shape) {}

  float (*shape)(float) = nullptr;
};

}  // namespace oona
