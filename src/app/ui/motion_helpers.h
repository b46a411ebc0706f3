#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace oona {

class Image;
class Text;

/// Keeps its object beside a sibling text whose length changes.
class TextCountOffseter final : public Component {
 public:
  static void Describe(Type<TextCountOffseter>& type);

 private:
  void OnStart() override { Restart(coChecker, Follow()); }
  void OnEnable() override;

  Routine Follow();

  Ref<Text> targetTMP;
  /// The distance at `defulatCount` characters, and what each of up to `maxCount` more adds.
  float baseGap = 0;
  float charGap = 0;
  int defulatCount = 0;
  int maxCount = 0;

  int memoCharCount = -1;
  RoutineHandle coChecker;
};

/// Pulls its scroll view back below a limit whenever the view is let go.
class ScrollBreaker final : public Component {
 public:
  static void Describe(Type<ScrollBreaker>& type);

  void SetLimitNormalize(float nomalize_y) { targetNomalize = nomalize_y; }
  /// Whether the view is being dragged.
  void SetChangedCheck(bool isBool) { isDraged = isBool; }

 private:
  void OnUpdate() override;

  float targetNomalize = 1;
  bool isDraged = false;
};

/// A picture made of a grid of images, which a cut moves apart.
class GridImage final : public Component {
 public:
  static void Describe(Type<GridImage>& type);

  /// Cuts below row `idxX` and right of column `idxY`; an index outside the grid makes no cut.
  void SetCutEffect(int idxX, int idxY);

 private:
  void Validate(const Validator& check) const override;

  /// Rows and columns.
  int gridXCount = 0;
  int gridYCount = 0;
  float gridCutOffset = 0;
  /// Row by row from the top.
  std::vector<Ref<Image>> gridImages;
};

}  // namespace oona
