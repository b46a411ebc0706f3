#pragma once

#include "app/ui/pop_setter.h"
#include "data/content_records.h"

namespace oona {

class Image;
class Text;

/// Pages through a dialogue, with a portrait on either side, and answers after the last page.
class TalkPopup : public PopSetter {
 public:
  static void Describe(Type<TalkPopup>& type);

 protected:
  void BeginTalk(std::vector<GameTalkData> pages);

 private:
  void ClickedNext();
  void ShowNextPage();
  /// Puts the page's speaker on one side; `charID` and `emotion` are what that side has been showing.
  void ShowSpeaker(const GameTalkData& page, Ref<Image>& portrait, std::string& charID, std::string& emotion) const;

  Ref<Image> prefChar;
  Ref<SceneObject> charParent;
  Ref<Text> comment;

  std::vector<GameTalkData> datas;
  size_t pageIdx = 0;
  /// Each is made when someone first speaks on its side.
  Ref<Image> leftChar, rightChar;
  std::string leftCharID, leftEmotion, rightCharID, rightEmotion;
};

class ClearTalkPopSetter final : public TalkPopup {
 public:
  static void Describe(Type<ClearTalkPopSetter>& type) { type.Extends<TalkPopup>(); }

  void Init(std::vector<GameTalkData> pages) {
    if (!pages.empty()) BeginTalk(std::move(pages));
  }
};

/// One line of what a stage can pay.
class ChallengeItem final : public Component {
 public:
  static void Describe(Type<ChallengeItem>& type);

  void Init(Sprite icon_img, std::string text) const;

 private:
  Ref<Image> icon;
  Ref<Text> comment;
};

/// The talk that sets the puzzle, above a list of what a first clear can pay.
class QuizPopSetter final : public TalkPopup {
 public:
  static void Describe(Type<QuizPopSetter>& type);

  void Init(const GameData& data);

 private:
  void CreateChallengeItem(bool isCat, std::string text) const;

  Ref<ChallengeItem> prefChallenge;
  Ref<SceneObject> challengeParent;
};

/// One text and a close button. The game itself never opens it.
class MissionPopSetter final : public PopSetter {
 public:
  static void Describe(Type<MissionPopSetter>& type);

  void Init(std::string text);

 private:
  void ClickedClose();

  Ref<Text> comment;
};

}  // namespace oona
