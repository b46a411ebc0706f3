#pragma once

#include "app/ui/pop_setter.h"

namespace oona {

/// Asks whether the back key was meant to end the game.
class QuitPopSetter final : public PopSetter {
 public:
  static void Describe(Type<QuitPopSetter>& type);

  void Init() const;

 private:
  void Quit();

  Ref<Text> comment;
  Ref<Text> quit;
};

}  // namespace oona
