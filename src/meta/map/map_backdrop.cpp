/*
 * Swaps the map's ground pictures in and out as they cross the view band, and scrolls the cloud
 * layers without an end. A ground tile asks the scene manager on each update whether it is in the
 * band, while the clouds run in one routine that is started again on enable.
 */
#include "meta/map/map_backdrop.h"

#include "engine/ui/image.h"
#include "meta/map/main_scene_manager.h"

namespace oona {

void MapBgSpriteSetter::Describe(Type<MapBgSpriteSetter>& type) {
  type.Field("mySprite", &MapBgSpriteSetter::mySprite).Required();
}

void MapBgSpriteSetter::OnStart() { myImage = Object().Require<Image>(); }

void MapBgSpriteSetter::OnUpdate() {
  const bool isInBand = MainSceneManager::Live().IsInViewBand(Object());
  // The image's sprite doubles as the record of the last state, so the rest runs only when the
  // tile crosses the band's edge.
  if (isInBand == static_cast<bool>(myImage->sprite)) return;
  myImage->sprite = isInBand ? mySprite : Sprite();
  myImage->SetEnabled(isInBand);
}

void FlowCloudsSetter::Describe(Type<FlowCloudsSetter>& type) {
  type.Field("speed", &FlowCloudsSetter::speed);
  type.Field("targetPos", &FlowCloudsSetter::targetPos).Required();
  type.Field("limitPos", &FlowCloudsSetter::limitPos).Required();
  type.Field("backCloud", &FlowCloudsSetter::backCloud).Required();
  type.Field("backSpeedRate", &FlowCloudsSetter::backSpeedRate);
  type.Field("backRefeat", &FlowCloudsSetter::backRefeat);
  type.Field("midCloud", &FlowCloudsSetter::midCloud).Required();
  type.Field("midSpeedRate", &FlowCloudsSetter::midSpeedRate);
  type.Field("midRefeat", &FlowCloudsSetter::midRefeat);
  type.Field("frontCloud", &FlowCloudsSetter::frontCloud).Required();
  type.Field("frontSpeedRate", &FlowCloudsSetter::frontSpeedRate);
  type.Field("frontRefeat", &FlowCloudsSetter::frontRefeat);
}

Routine FlowCloudsSetter::Flow() {
  while (true) {
    co_await EndOfFrame();
    Drift(*backCloud, backSpeedRate, backRefeat);
    Drift(*midCloud, midSpeedRate, midRefeat);
    Drift(*frontCloud, frontSpeedRate, frontRefeat);
    Object().SetPosition({Object().Position().x, std::min(targetPos->Position().y, limitPos->Position().y)});
  }
}

void FlowCloudsSetter::Drift(SceneObject& layer, float rate, float wrap) const {
  const float x = layer.AnchoredPosition().x - rate * speed;
  // Adding `wrap` rather than resetting to 0 keeps the overshoot, so the seam stays hidden: with a
  // wrap of 100 and a step of 3, -98 goes to -101 and is set to -1.
  layer.SetAnchoredX(x <= -wrap ? x + wrap : x);
}

}  // namespace oona
