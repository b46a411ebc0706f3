/*
 * Moves objects in answer to something that changes: the length of a text, the position of a
 * scroll view, or a cut through a grid of images. The first polls from a routine, the second
 * corrects on each update, and the third acts only when called.
 */
#include "app/ui/motion_helpers.h"

#include "engine/core/text_util.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace oona {

void TextCountOffseter::Describe(Type<TextCountOffseter>& type) {
  type.Field("targetTMP", &TextCountOffseter::targetTMP).Required();
  type.Field("baseGap", &TextCountOffseter::baseGap);
  type.Field("charGap", &TextCountOffseter::charGap);
  type.Field("defulatCount", &TextCountOffseter::defulatCount);
  type.Field("maxCount", &TextCountOffseter::maxCount);
}

// Before `OnStart` there is no routine to restart, so the first enabling leaves the work to it.
// Later ones resume the polling.
void TextCountOffseter::OnEnable() {
  if (coChecker) Restart(coChecker, Follow());
}

Routine TextCountOffseter::Follow() {
  while (true) {
    const int count = CountCharacters(targetTMP->text);
    // The remembered count begins at -1, which no text can have, so the first pass places the
    // object.
    if (std::exchange(memoCharCount, count) != count) {
      // With `defulatCount` 4 and `maxCount` 3, a text of 9 characters counts as 3 extra, and one
      // of 2 as -2, which brings the object closer. Only the upper side is capped.
      const auto extra = static_cast<float>(std::min(maxCount, count - defulatCount));
      const float x = targetTMP->Object().LocalPosition().x + baseGap + charGap * extra;
      Object().SetLocalPosition({x, Object().LocalPosition().y});
    }
    co_await Seconds(0.5F);
  }
}

void ScrollBreaker::Describe(Type<ScrollBreaker>& type) {
  type.Field("targetNomalize", &ScrollBreaker::targetNomalize);
  type.Method("SetLimitNormalize", &ScrollBreaker::SetLimitNormalize);
  type.Method("SetChangedCheck", &ScrollBreaker::SetChangedCheck);
}

void ScrollBreaker::OnUpdate() {
  if (isDraged) return;
  auto& view = Object().Require<ScrollView>();
  const float y = view.NormalizedPosition().y;
  // Each update covers 35% of the excess: from 1 towards a limit of 0.6, the next position is
  // 0.86. Positions at or below the limit are left alone.
  if (y > targetNomalize) view.SetVerticalNormalizedPosition(Lerp(y, targetNomalize, 0.35F));
}

void GridImage::Describe(Type<GridImage>& type) {
  type.Field("gridXCount", &GridImage::gridXCount);
  type.Field("gridYCount", &GridImage::gridYCount);
  type.Field("gridCutOffset", &GridImage::gridCutOffset);
  type.Field("gridImages", &GridImage::gridImages);
}

void GridImage::Validate(const Validator& check) const {
  check.That(std::ssize(gridImages) <= gridXCount * gridYCount, "there are more images than the grid has cells");
}

void GridImage::SetCutEffect(int idxX, int idxY) {
  // Half the offset goes to each side. With an offset of 10 and a cut at 1 of 4, indices 0 and 1
  // move by -5, and 2 and 3 by +5.
  const auto shift = [&](int index, int cut, int count) {
    if (cut < 0 || cut >= count) return 0.0F;
    return (index > cut ? gridCutOffset : -gridCutOffset) / 2;
  };
  for (int i = 0; i < std::ssize(gridImages); ++i) {
    SceneObject& cell = gridImages[i]->Object();
    // With 4 columns, image 5 is in row 1, column 1. The row shift is negated because rows count
    // downwards while y grows upwards. The move is added to the current position, so repeated cuts
    // add up.
    const Vec2 move(shift(i % gridYCount, idxY, gridYCount), -shift(i / gridYCount, idxX, gridXCount));
    cell.SetAnchoredPosition(cell.AnchoredPosition() + move);
  }
}

}  // namespace oona
