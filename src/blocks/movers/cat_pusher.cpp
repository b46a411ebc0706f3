/*
 * Lowers the cat to this object's height whenever it is above it, and never raises it: from 120 it
 * goes down to 100 and stays there when the pusher rises.
 */
#include "blocks/movers/cat_pusher.h"

#include "engine/ui/image.h"

namespace oona {

void CatPusher::Describe(Type<CatPusher>& type) {
  type.Field("targetCat", &CatPusher::targetCat).Required();
  type.Field("pushedCatImg", &CatPusher::pushedCatImg).Required();
}

void CatPusher::OnUpdate() {
  const float y = Object().Position().y;
  const Vec2 cat = targetCat->Position();
  if (y >= cat.y) return;
  targetCat->SetPosition({cat.x, y});
  // The picture and size change on the first push only.
  if (std::exchange(isPushed, true)) return;
  targetCat->Require<Image>().sprite = pushedCatImg;
  targetCat->SetSize({292, 468});
}

}  // namespace oona
