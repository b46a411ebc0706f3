#pragma once

#include <string>

#include "app/ui/pop_setter.h"

namespace oona {

/// One question of the review prompt: "1" asks how the player likes the game, and then "2" asks for a
/// rating or "3" for feedback. Either answer is sent with the popup's id.
class ReviewPopSetter final : public PopSetter {
 public:
  static void Describe(Type<ReviewPopSetter>& type);

  void Init(std::string id, int stage_id, std::string comment_txt, std::string left_txt, std::string right_txt);
  void SetCallback(SceneObject* target, std::string leftMethod, std::string rightMethod);

 private:
  bool IsLastQuestion() const { return popID == "2" || popID == "3"; }
  void ClickedBtnLeft();
  void ClickedBtnRight();

  Ref<Text> comment;
  Ref<Text> leftBtn;
  Ref<Text> rightBtn;

  std::string popID;
  int stageID = 0;
  Callback leftCallback;
  Callback rightCallback;
};

}  // namespace oona
