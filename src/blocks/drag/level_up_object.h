#pragma once

#include "blocks/wiring.h"

namespace oona {

class Image;

/// Grows by swallowing others of its kind, and sends a message at the last level.
class LevelUpObject final : public Component {
 public:
  static void Describe(Type<LevelUpObject>& type);

  /// A merge that would pass the last level is refused.
  void LevelUp(SceneObject* go);
  int GetLevel() const { return level; }

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override;
  void ShowLevelObject() const;

  int level = 1;
  Ref<Image> itemImage;
  // One entry for each level.
  std::vector<Sprite> levelSprites;
  std::vector<Vec2> levelSizes;
  Objects levelPerObj;
  Ref<SceneObject> target;
  std::string methodName;
  std::string methodVal;
};

}  // namespace oona
