#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

// Drawing by the content's rates and weights.
namespace oona {

/// From 0 to 99. A rate succeeds when it is greater than this.
inline int DrawPercent() { return Random::Range(0, 100); }

/// The first row whose `RateCode`, a running total of percents, exceeds `percent`.
template <class Row>
std::optional<Row> DrawByRate(const std::vector<Row>& rows, int percent = DrawPercent()) {
  for (const Row& row : rows) {
    if (row.RateCode > percent) return row;
  }
  return std::nullopt;
}

enum class CatPool { Fixed, SP };

/// The id of an uncollected cat, drawn by weight, or "" for none. It is not stored as collected. Locked SP
/// cats keep their share of the draw, and a draw that falls on it gives no cat.
std::string DrawCat(CatPool pool);

}  // namespace oona
