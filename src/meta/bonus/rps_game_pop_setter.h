#pragma once

#include <vector>

#include "app/ui/pop_setter.h"
#include "engine/resources/sprite.h"

namespace oona {

class Animator;
class Image;

/// Five rounds of rock-paper-scissors against the imp. The content's rates decide each round, and each
/// win raises the chance of the prize, which is rolled after the last. It answers "OK" or "Fail".
class RPSGamePopSetter final : public PopSetter {
 public:
  static constexpr int kRounds = 5;

  static void Describe(Type<RPSGamePopSetter>& type);

  void Init(bool isAds) const;

  /// The hands of a round have been shown.
  void CheckResult();
  void OKAniEnd();
  void FailAniEnd();

 private:
  /// Each beats the one after it.
  enum Hand { kRock, kScissors, kPaper, kHandCount, kNoHand = -1 };

  void ClickedRock() { StartGame(kRock); }
  void ClickedScissor() { StartGame(kScissors); }
  void ClickedPaper() { StartGame(kPaper); }
  void ClickedFialDone();

  void StartGame(Hand hand_idx);
  void ShowPressed(Hand pressed) const;
  void ShowRate(int percent) const;
  void RollPrize(int percent) const;

  Ref<Text> winRate;
  Ref<Image> gauge;
  /// One for each round, with `iconImgs` for won and lost.
  std::vector<Ref<Image>> icons;
  std::vector<Sprite> iconImgs;
  /// Normal, pressed.
  std::vector<Sprite> rockImgs, scissorImgs, paperImgs;
  Ref<Image> btnRockImg, btnScissorImg, btnPaperImg;
  Ref<SceneObject> uiBlock;
  Ref<SceneObject> btnFailDone;
  Ref<Text> btnFailDoneText;
  Ref<Image> satanHand, oonaHand;
  /// By `Hand`.
  std::vector<Sprite> satanHands, oonaHands;
  Ref<Animator> gameAction, uiAni, priceOK, priceX;
  /// For the two players to take the result to heart.
  Event onRoundWon, onRoundLost;

  int sequence = 1;
  int win = 0;
  /// Of the round last played: "Win" or "Lose".
  std::string_view sequenceResult = "Draw";
  bool isPlaying = false;
};

/// Passes the events of the round's and the endings' clips on to their popup.
class RPSGamePopResultTrigger final : public Component {
 public:
  static void Describe(Type<RPSGamePopResultTrigger>& type);

 private:
  void CheckResult() { body->CheckResult(); }
  void OKAniEnd() { body->OKAniEnd(); }
  void FailAniEnd() { body->FailAniEnd(); }

  Ref<RPSGamePopSetter> body;
};

}  // namespace oona
