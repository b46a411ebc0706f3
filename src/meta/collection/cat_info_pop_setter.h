#pragma once

#include <string>
#include <vector>

#include "data/content_records.h"
#include "data/save_records.h"
#include "engine/resources/sprite.h"
#include "meta/collection/album_notices.h"

namespace oona {

class CatInfoPopItemSetter;
class Image;

/// A collected cat: who it is, how fond of the player, and the actions that it can learn. It answers
/// each time one has been learned.
class CatInfoPopSetter final : public AlbumPopup {
 public:
  static void Describe(Type<CatInfoPopSetter>& type);

  void Init(SceneObject* target, std::string stringCallback, const NewCats& row);

 private:
  void ShowAffection() const;
  void RefreshMables() const;
  void CreateIdleItem(const CatIdleData& action, int idx, int coins);
  void CallbackClickedLearn();

  std::vector<Sprite> boardImgs;
  std::vector<Sprite> gradeImgs;
  std::vector<Sprite> marbleImgs;
  Ref<SceneObject> popupParent;
  Ref<SceneObject> prefItem;
  Ref<Text> title;
  Ref<Image> boardObj;
  Ref<Image> gradeObj;
  Ref<Image> catObj;
  std::vector<Ref<Image>> marbles;
  Ref<SceneObject> bar;
  Ref<Text> level;
  Ref<Text> expCounter;
  Ref<Text> actionText;
  Ref<Text> coin;

  NewCats data;
  std::vector<Ref<CatInfoPopItemSetter>> popItems;
};

}  // namespace oona
