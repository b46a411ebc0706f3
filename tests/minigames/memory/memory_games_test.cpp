/*
 * Plays the calendar, card and bubble games, and sets up a bare card table for moments that are
 * hard to reach by touch. The played cases read the screen between steps and go on from what they
 * find there. The table cases send the flip messages themselves, and because the cards' clips are
 * empty, a card that has been turned stays in the middle of its turn.
 */
#include "minigames/memory/card_reverse_game.h"
#include "support/play_test.h"
#include "support/stage_test.h"

namespace oona {
namespace {

TEST_F(PlayTest, TheCalendarTearsToTheEndOfJanuaryAndAsksForTheClocksWeekday) {
  // The three days are added to a clock that starts on a Monday, which makes Thursday the right
  // answer at the end.
  Play("restart {}\n game 64\n talk", 3 * 24 * 60 * 60);
  // Starts from whatever day the top sheet shows and tears one sheet per tap. With 31 on top there
  // is nothing left to tear.
  for (int day = std::stoi(*SeeOne("Sheet/Day").text); day < 31; ++day) {
    Play("expect text {} on Sheet/Day\n tap PaperArea\n wait 0.5", day);
  }
  Play("expect text 31 on Sheet/Day\n expect text 1월 on Month\n expect no active PaperArea\n tap Thursday\n clears");
}

// The third card is turned 0.4 seconds after the feather is used. The later tap on Clover_1 must
// bring neither a wrong answer nor a change to that card before the failure arrives.
TEST_F(PlayTest, TheLastCardTurnedBeforeTheSneezeFailsOnlyOnceItIsDownAgain) {
  Play(R"(game 30
          talk
          expect no active Clover_1
          tap @-414,140
          tap @-138,140
          wait 1.5
          drag Feather Imp
          wait 0.4
          tap @138,140
          wait 2
          tap Clover_1
          wait 2
          expect active Clover_1
          expect no active WrongPop
          fails WhyNotFound)");
}

/// Cards that never finish turning.
class CardTableTest : public StageTest {
 protected:
  // The limit of 20 actions leaves room to press every card on the table and still have some over.
  SceneObject& Deal() {
    Enter(30, R"({name: Cards, CardReverseGame: {prefCard: Card, cardPivot: .}, children: [
                   {name: Card, active: false, size: 200, Image: {}, CardReverseItem: {front: .},
                    Animator: {Front: {}, Back: {}}}]})",
          "UPDATE GameState SET ActionLimit = 20");
    return Named("Cards");
  }
};

TEST_F(CardTableTest, WithNoCardAtRestTheAceIsNotDealt) {
  SceneObject& table = Deal();
  for (auto* card : table.GetAllInChildren<CardReverseItem>()) Press(card->Object().Position());
  // 20 - 4 = 16 presses were counted, so the flip finds those cards still turning and has none it
  // could make the ace.
  ASSERT_EQ(Stage().GetRestTouchCount(), 4);
  table.Send("CardFlipOn");
  EXPECT_FALSE(table.Require<CardReverseGame>().IsTrueMode());
  table.Send("CardFlipOff");
}

TEST_F(CardTableTest, ThereIsOneAceAndItIsGoneWhenCaughtOnItsWayDown) {
  SceneObject& table = Deal();
  // Repeated flips must not deal a second ace.
  for (int flip = 0; flip < 3; ++flip) table.Send("CardFlipOn");
  ASSERT_EQ(CountOf("Clover_1"), 1);
  table.Send("CardFlipOff");
  // The press comes straight after the flip back, while the ace is still on its way.
  Press("Clover_1");
  EXPECT_EQ(CountOf("Clover_1"), 0);
}

TEST_F(PlayTest, TenNumbersLieApartAndEachPopBringsTheNextUpToTwenty) {
  Play("game 56\n talk\n drag Foam @200,-780\n wait 1");
  for (int next = 1; next < 20; ++next) {
    std::vector<Rect> bubbles;
    for (int number = 1; number <= 21; ++number) {
      const auto seen = SeeAll(fmt::format("Number{}", number));
      // The window is ten numbers wide until it meets 20: at 1 it holds 1 to 10, at 12 it holds 12
      // to 20. Number 21 is looked for to show that it does not come.
      ASSERT_EQ(seen.size(), number >= next && number <= std::min(next + 9, 20) ? 1U : 0U) << next << ", " << number;
      if (!seen.empty()) bubbles.push_back(seen[0].rect);
    }
    // bubbles[0] is the number about to be popped. Each number takes that place in turn, so
    // comparing the others with it is enough to cover the pairs.
    for (size_t i = 1; i < bubbles.size(); ++i) {
      const float reach = (bubbles[0].Size().x + bubbles[i].Size().x) / 2;
      // They swell a little as they float.
      EXPECT_GT(glm::distance(bubbles[0].Center(), bubbles[i].Center()), reach * 0.95F);
    }
    Play("tap Number{}\n wait 1", next);
  }
}

}  // namespace
}  // namespace oona
