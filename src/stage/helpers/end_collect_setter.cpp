/*
 * Places an object at a random point of endRect and, when there are looks to choose from, draws
 * one of them. A single index picks both the sprite and its size, so Validate insists on two lists
 * of equal length.
 */
#include "stage/helpers/end_collect_setter.h"

#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"

namespace oona {

void EndCollectSetter::Describe(Type<EndCollectSetter>& type) {
  type.Field("endRect", &EndCollectSetter::endRect).Required();
  type.Field("endSprites", &EndCollectSetter::endSprites);
  type.Field("endsSizes", &EndCollectSetter::endsSizes);
}

void EndCollectSetter::Validate(const Validator& check) const {
  check.That(endSprites.size() == endsSizes.size(), "each of endSprites needs a size");
}

void EndCollectSetter::SetRandomPositionInEndRect(SceneObject& traget) const {
  const Vec2 area = endRect->Size();
  const int x = Random::Range(0, static_cast<int>(area.x));
  const int y = Random::Range(0, static_cast<int>(area.y));
  // Starts from the position of endRect, taken as its middle, hence the half area subtracted
  // below. In an area of 200 by 100, a draw of (150, 20) moves the object by (50, -30).
  traget.SetPosition(endRect->Position());
  traget.SetAnchoredPosition(traget.AnchoredPosition() + Vec2(x, y) - area * 0.5F);
  // Without sprites the object is only moved and keeps its size.
  if (endSprites.empty()) return;
  const int look = Random::Range(0, static_cast<int>(endSprites.size()));
  Object().Require<Image>().sprite = endSprites[look];
  traget.SetSize(endsSizes[look]);
}

}  // namespace oona
