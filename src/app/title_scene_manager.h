#pragma once

#include "engine/scene/component.h"

namespace oona {

/// The first scene: it stays until the save is ready, then moves on to the map.
class TitleSceneManager final : public Component {
 public:
  static void Describe(Type<TitleSceneManager>& type);

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitComplete();
  static Routine DelayStart();
};

}  // namespace oona
