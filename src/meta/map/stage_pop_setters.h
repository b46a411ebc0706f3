#pragma once

#include "app/ui/offer_popup.h"
#include "app/ui/pop_setter.h"

// The popups of a stage that cannot be entered.
namespace oona {

/// Offers to clear the way to a blocked stage.
class BlockedStagePopSetter final : public OfferPopupFor<AdPlacement::UnLockStage> {
 public:
  static void Describe(Type<BlockedStagePopSetter>& type) { type.Extends<AdRequesterFor>(); }

 private:
  Terms GetTerms() const override;
  void Store(int stage_id) override;
  void ShowBalance(int catfood) override;
};

/// Says that the road ends here for now.
class ComingSoonPopSetter final : public PopSetter {
 public:
  static void Describe(Type<ComingSoonPopSetter>& type);

  void Init() const;

 private:
  Ref<Text> title;
  Ref<Text> comment;
};

}  // namespace oona
