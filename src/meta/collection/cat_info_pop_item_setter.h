#pragma once

#include <string>
#include <vector>

#include "data/content_records.h"
#include "data/save_records.h"
#include "engine/resources/sprite.h"
#include "engine/scene/message.h"

namespace oona {

class Image;
class Text;

/// One action of a cat: learned, within reach or not yet. It reports when it has been learned.
class CatInfoPopItemSetter final : public Component {
 public:
  static void Describe(Type<CatInfoPopItemSetter>& type);

  /// `idx` is the action's slot.
  void Init(int idx, SceneObject* target, std::string stringCallback, const NewCats& cat_data,
            const CatIdleData& action, int coin);
  void RefreshUI(int coin) const;

 private:
  Routine DelayLoad();
  bool CanLearn(int coin) const;
  void ClickedBtnLearn();
  void ClickedBtnLearnBlocked();

  Ref<SceneObject> prefDearLvLow;
  Ref<SceneObject> prefLowCoin;
  std::vector<Sprite> marbleImgs;
  /// Holds the thumbnail.
  Ref<SceneObject> cat;
  Ref<Image> marble;
  Ref<Text> actName;
  Ref<Text> condition;
  Ref<SceneObject> btnLearned;
  Ref<SceneObject> btnLearnBlock;
  Ref<SceneObject> btnLearn;
  Ref<Text> learnedText;
  Ref<Text> learnBlockText;
  Ref<Text> learnText;
  Ref<Text> learnBlockCost;
  Ref<Text> learnCost;
  /// Raised once the action is paid for, so that the row can celebrate.
  Event onLearned;

  CatIdleData data;
  NewCats catData;
  Ref<SceneObject> thumbObj;
  Callback callback;
  int itemIdx = 0;
  /// The action is learned.
  bool isExistIdle = false;
};

}  // namespace oona
