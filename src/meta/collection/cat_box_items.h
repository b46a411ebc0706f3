#pragma once

#include <string>
#include <vector>

#include "data/content_records.h"
#include "data/save_records.h"
#include "engine/resources/sprite.h"
#include "engine/scene/message.h"

// The groups and tiles of the album.
namespace oona {

class Image;
class Text;

/// A theme's page, with the button of its bonus. The button reports the theme's id.
class CatBoxPopItem_ThemeSetter final : public Component {
 public:
  static void Describe(Type<CatBoxPopItem_ThemeSetter>& type);

  void Init(const CatThemePriceData& row, SceneObject* target, std::string stringCallback);
  /// One more of its cats is collected.
  void CountUp();
  SceneObject* GetObjRoot() const { return objRoot; }

 private:
  void ClickedBonus();
  bool IsClaimed() const;
  bool IsReady() const { return itemCount >= data.NeedCat && !IsClaimed(); }
  void Refresh() const;

  /// Off, ready.
  std::vector<Sprite> bonusBtnImgs;
  /// Catfood, Coin, Cat, SPCat.
  std::vector<Sprite> iconImgs;
  Ref<Text> title;
  Ref<Image> btnBonus;
  Ref<Image> bonusIcon;
  Ref<Text> bonusCount;
  Ref<SceneObject> readyMark;
  Ref<SceneObject> claimedMark;
  Ref<SceneObject> objRoot;

  CatThemePriceData data;
  Callback callback;
  int itemCount = 0;
};

/// A rarity's page.
class CatBoxPopItem_RareSetter final : public Component {
 public:
  static void Describe(Type<CatBoxPopItem_RareSetter>& type);

  void Init(int rare) const;
  SceneObject* GetObjRoot() const { return objRoot; }

 private:
  std::vector<Sprite> gradeImgs;
  Ref<Text> counter;
  Ref<Image> gradeObj;
  Ref<SceneObject> bg;
  Ref<SceneObject> objRoot;
};

/// One cat's tile. A press reports the cat's id.
class CatBoxPopObjSetter final : public Component {
 public:
  static void Describe(Type<CatBoxPopObjSetter>& type);

  void Init(int idx, SceneObject* target, std::string stringCallback, const NewCats& row, bool isOnGrade);

 private:
  /// Spreads the pictures of a long album over several frames.
  Routine DelayLoad(int idx);
  void ClickedBtnObject();
  bool IsCollected() const { return data.Home == 1; }

  std::vector<Sprite> boardImgs;
  std::vector<Sprite> gradeImgs;
  std::vector<Sprite> marbleImgs;
  /// Not collected, collected.
  std::vector<Sprite> heartImgs;
  Ref<Image> board;
  Ref<Image> cat;
  Ref<Image> grade;
  std::vector<Ref<Image>> marbles;
  Ref<Image> heart;
  Ref<Text> catLevel;
  Ref<Text> catName;

  NewCats data;
  Callback callback;
};

}  // namespace oona
