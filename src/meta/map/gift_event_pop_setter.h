#pragma once

#include <string>

#include "app/ui/pop_setter.h"

namespace oona {

class MapStageSetter;

/// A stage's gift: Catfood for following a link. Taken or refused, it is offered only once.
class GiftEventPopSetter final : public PopSetter {
 public:
  static void Describe(Type<GiftEventPopSetter>& type);

  /// Closes the popup when the node has no gift, or one with an unknown key.
  void Init(const SceneObject& stage_obj);
  /// Whether it offers that node's gift and has not settled it yet.
  bool Offers(const SceneObject& stage_obj) const;

 private:
  void ClickedAccept();
  void ClickedReject();
  Routine GrantLater();
  void RemoveFromNode() const;

  Ref<Text> comment;
  Ref<Text> accept;
  Ref<Text> reject;

  Ref<MapStageSetter> targetStage;
  int stageID = 0;
  std::string giftKey;
  bool isAnswered = false;
  bool isOffering = false;
};

}  // namespace oona
