#pragma once

#include <cstdint>

#include "app/services/ad_requester.h"
#include "app/ui/pop_setter.h"
#include "data/content_records.h"

namespace oona {

class Image;

/// The shop, whose one ware is Catfood for an ad.
class ShopPopSetter final : public PopSetter {
 public:
  static void Describe(Type<ShopPopSetter>& type);

  void Init() const;

 private:
  void CreateShopItem(const ShopData& data) const;

  Ref<SceneObject> popupParent;
  Ref<SceneObject> prefItem;
  Ref<Text> title;
  Ref<Text> close;
};

/// The shop's ad row. After each reward it rests for a few minutes, and counts them down.
class ShopPopItemSetter final : public AdRequesterFor<AdPlacement::Shop> {
 public:
  static void Describe(Type<ShopPopItemSetter>& type);

  void Init(const ShopData& row);

 private:
  void OnEnable() override;
  void OnAdReward() override;
  void OnAdFailure() override;

  void ClickedShopItem();
  Routine StartTimer();
  void SetTimer(int64_t seconds) const;
  void SetResting(bool isResting) const;

  Ref<Image> icon;
  Ref<Text> title;
  Ref<Text> cost;
  Ref<SceneObject> buyBtn;
  Ref<SceneObject> adsTime;
  Ref<Text> adsTimer;

  ShopData data;
  RoutineHandle coTimer;
};

}  // namespace oona
