#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace oona {

class Image;

/// The loading scene: a row of footprints, the last of which appears when the next scene is ready.
class LoadSceneManager final : public Component {
 public:
  static void Describe(Type<LoadSceneManager>& type);

 private:
  void OnStart() override { ShowFeet(1); }
  void OnUpdate() override;

  /// The first foot always shows.
  void ShowFeet(size_t count) const;

  std::vector<Ref<Image>> feets;
  float memo_progress = 0;
};

}  // namespace oona
