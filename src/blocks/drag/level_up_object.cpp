/*
 * Merges one levelled object into another: the levels are added, the picture and size follow the
 * new level, and the swallowed object is switched off. Levels count from 1, so the entry for a
 * level sits at level - 1 in each list.
 */
#include "blocks/drag/level_up_object.h"

#include "engine/resources/validator.h"
#include "engine/ui/image.h"

namespace oona {

void LevelUpObject::Describe(Type<LevelUpObject>& type) {
  type.Field("level", &LevelUpObject::level);
  type.Field("itemImage", &LevelUpObject::itemImage).Required();
  type.Field("levelSprites", &LevelUpObject::levelSprites);
  type.Field("levelSizes", &LevelUpObject::levelSizes);
  type.Field("levelPerObj", &LevelUpObject::levelPerObj);
  type.Field("target", &LevelUpObject::target);
  type.Field("methodName", &LevelUpObject::methodName);
  type.Field("methodVal", &LevelUpObject::methodVal);
  type.Method("LevelUp", &LevelUpObject::LevelUp);
}

void LevelUpObject::Validate(const Validator& check) const {
  check.That(levelSizes.size() == levelSprites.size(), "each level needs a sprite and a size");
  check.Method(target, methodName, methodVal);
}

void LevelUpObject::OnStart() {
  // A level below 1 from content would match no entry in ShowLevelObject and leave all of them
  // off.
  level = std::max(level, 1);
  ShowLevelObject();
}

void LevelUpObject::ShowLevelObject() const {
  for (int i = 0; i < std::ssize(levelPerObj); ++i) levelPerObj[i]->SetActive(i + 1 == level);
}

void LevelUpObject::LevelUp(SceneObject* go) {
  const auto* other = go ? go->Get<LevelUpObject>() : nullptr;
  // Refuses an object without a level, itself (compared by name) and a sum past the last sprite.
  // With five sprites, 3 + 2 is accepted and 3 + 3 is not.
  if (!other || go->Name() == Object().Name() || level + other->level > std::ssize(levelSprites)) return;
  level += other->level;
  itemImage->sprite = levelSprites.at(level - 1);
  itemImage->Object().SetSize(levelSizes.at(level - 1));
  go->SetActive(false);
  ShowLevelObject();
  // Only a merge gets here, so an object that starts at the last level sends nothing.
  if (level == std::ssize(levelSprites)) SendIfSet(target, methodName, methodVal);
}

}  // namespace oona
