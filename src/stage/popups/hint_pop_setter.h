#pragma once

#include "app/services/ad_requester.h"
#include "data/content_records.h"

namespace oona {

class Button;
class Text;

/// The game's two hints, each bought once for this visit, and an ad that pays Catfood.
class HintPopSetter final : public AdRequesterFor<AdPlacement::HintCatfood> {
 public:
  static void Describe(Type<HintPopSetter>& type);

  void Init(const GameData& data, bool isOnHint1, bool isOnHint2);

 private:
  void ClickedBtnHint1();
  void ClickedBtnHint2();
  void ClickedBtnAdsHintCatfood();
  void ClickedClose();
  void OnAdReward() override;
  void OnAdFailure() override;

  /// False when the hint is open already or cannot be paid for.
  bool Buy(int price, SceneObject& hint, SceneObject& cover) const;
  void RefreshButtons() const;

  Ref<Text> title, hintTitle1, comment1, hintCost1, hintTitle2, comment2, hintCost2, btnAdsText;
  Ref<Button> btnHint1, btnHint2;
  Ref<SceneObject> btnAdsHintCatfood, hint1, cover1, hint2, cover2;
};

}  // namespace oona
