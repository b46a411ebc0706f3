/*
 * Loads a mark's picture by id, and applies its fades and its pulse in the update step.
 */
#include "meta/map/map_stage_mark_obj_item.h"

#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "engine/ui/image.h"

namespace oona {
namespace {

constexpr float kLargest = 1.2F;

}  // namespace

void MapStageMarkObjItem::Describe(Type<MapStageMarkObjItem>& type) {
  type.Field("sizerSpeed", &MapStageMarkObjItem::sizerSpeed);
  type.Method("ClickedMarkObj", &MapStageMarkObjItem::ClickedMarkObj);
}

void MapStageMarkObjItem::Init(std::string_view id, SceneObject* target, std::string stringCallback) {
  node = {target, std::move(stringCallback)};
  Object().Require<Image>().sprite = Sprite::Load(fmt::format("Sprites/MapObj/{}", id));
}

void MapStageMarkObjItem::SetFocus(bool isFocus) {
  sizer = isFocus ? 1 : 0;
  // The pulse can stop at any size, so the scale is put back here; OnUpdate no longer touches it
  // once `sizer` is 0.
  if (!isFocus) Object().SetScale({1, 1});
}

void MapStageMarkObjItem::OnUpdate() {
  // A request is used up as it is read, and of several made before this step only the last counts.
  if (fade != 0) Object().Require<Image>().color.a = std::exchange(fade, 0) > 0 ? 1 : 0;
  if (sizer == 0) return;
  const float goal = sizer > 0 ? kLargest : 1;
  const float scale = MoveTowards(Object().Scale().x, goal, sizerSpeed * Time::kDelta);
  Object().SetScale({scale, scale});
  if (scale == goal) sizer = -sizer;
}

}  // namespace oona
