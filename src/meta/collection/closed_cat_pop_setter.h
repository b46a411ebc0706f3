#pragma once

#include <string>
#include <vector>

#include "data/save_records.h"
#include "engine/resources/sprite.h"
#include "meta/collection/album_notices.h"

namespace oona {

class Image;

/// A cat that is still to be found, and what it takes to meet it.
class ClosedCatPopSetter final : public AlbumPopup {
 public:
  /// In the order of `iconImgs`.
  enum class Icon { Puzzle, BonusGame, IQ, Affection, Coin };

  static void Describe(Type<ClosedCatPopSetter>& type);

  void Init(const NewCats& data) const;

 private:
  void CreateClosedCatPopItem(const NewCats& data, Icon icon, std::string text, bool isOn) const;

  Ref<SceneObject> popupParent;
  Ref<SceneObject> prefItem;
  std::vector<Sprite> boardImgs;
  std::vector<Sprite> gradeImgs;
  std::vector<Sprite> iconImgs;
  Ref<Image> board;
  Ref<Image> cat;
  Ref<Image> grade;
  Ref<Text> howTo;
};

/// One condition, dimmed until it is met.
class ClosedCatPopItemSetter final : public Component {
 public:
  static void Describe(Type<ClosedCatPopItemSetter>& type);

  void Init(Sprite icon_sprite, std::string comment_str, bool isOn) const;

 private:
  Ref<Image> icon;
  Ref<Text> comment;
};

}  // namespace oona
