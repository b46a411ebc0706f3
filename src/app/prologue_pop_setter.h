#pragma once

#include <string>
#include <vector>

#include "app/ui/pop_setter.h"

namespace oona {

class Animator;
class Image;

/// The picture story that a new player is shown on the map, a page for each press.
class ProloguePopSetter final : public PopSetter {
 public:
  static void Describe(Type<ProloguePopSetter>& type);

  void Init(SceneObject* target, std::string stringCallback);
  /// Shows the current page.
  void Next();
  void FinishedAni();

 private:
  void Validate(const Validator& check) const override;

  void ClickedNext();

  std::vector<std::string> pageNames;
  Ref<Image> pageImg;
  /// A page's caption is the interface text that has its name for a key.
  Ref<Text> caption;
  Ref<Animator> pageAni;
  Ref<Button> btnNext;

  size_t pageIdx = 0;
};

/// Hands the events of the page turn to the controller.
class ProloguePager final : public Component {
 public:
  static void Describe(Type<ProloguePager>& type);

 private:
  void Next() { body->Next(); }
  void FinishedAni() { body->FinishedAni(); }

  Ref<ProloguePopSetter> body;
};

}  // namespace oona
