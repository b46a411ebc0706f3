/*
 * Deals sixteen cards and runs two modes over them, told apart by whether trueCard is empty.
 * Outside true mode a click turns a card up, EndFront starts a short wait, OnUpdate turns it back
 * and EndBack makes it free again. CardFlipOn dresses one resting card as the ace and turns all
 * up; a click then wins on that card and loses on another. CardFlipOff turns everything down
 * again.
 */
#include "minigames/memory/card_reverse_game.h"

#include "blocks/wiring.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr std::string_view kAce = "Clover_1";
constexpr int kSide = 4;
constexpr Vec2 kFirstCard{-450, 256};
constexpr Vec2 kCardStep{300, -365};

std::string FacePath(std::string_view name) { return fmt::format("Sprites/Game/30/{}", name); }

/// Every card from 1 to 10 but the ace of clubs.
std::vector<std::string> Deck() {
  std::vector<std::string> deck;
  for (const char* suit : {"Clover", "Dia", "Spade", "Heart"}) {
    for (int rank = 1; rank <= 10; ++rank) deck.push_back(fmt::format("{}_{}", suit, rank));
  }
  // Leaves 39 names for 16 places, so the ace cannot be dealt as a card's own face.
  std::erase(deck, kAce);
  return deck;
}

}  // namespace

void CardReverseGame::Describe(Type<CardReverseGame>& type) {
  type.Field("prefCard", &CardReverseGame::prefCard).Required();
  type.Field("cardPivot", &CardReverseGame::cardPivot).Required();
  type.Method("CardFlipOn", &CardReverseGame::CardFlipOn);
  type.Method("CardFlipOff", &CardReverseGame::CardFlipOff);
}

void CardReverseGame::Validate(const Validator& check) const {
  check.State(prefCard, "Front");
  check.State(prefCard, "Back");
  check.Picture(FacePath(kAce));
  // The shuffle may deal any of these, so every picture is checked, not just those of one deal.
  for (const std::string& name : Deck()) check.Picture(FacePath(name));
}

void CardReverseGame::CreateCards() {
  std::vector<std::string> deck = Deck();
  Random::Shuffle(deck);
  for (int i = 0; i < kSide * kSide; ++i) {
    SceneObject& card = prefCard->Instantiate(cardPivot);
    // Fills row by row: card 5 is in column 1 of row 1, at -450 + 300 = -150 and 256 - 365 = -109.
    card.SetLocalPosition(kFirstCard + kCardStep * Vec2(i % kSide, i / kSide));
    card.SetActive(true);
    auto& item = card.Require<CardReverseItem>();
    item.Init(*this, deck[i]);
    // The key stays the dealt name, even while the card shows the ace and its object is named
    // after it.
    cards[deck[i]] = item;
  }
}

void CardReverseGame::CardFlipOn() {
  DebugLog("---CardFlipOn");
  std::vector<std::string> resting;
  for (const auto& [name, card] : cards) {
    // A card that the player has turned may be showing its own face, so it cannot become the ace.
    if (!card->IsAnimating()) resting.push_back(name);
  }
  if (resting.empty() || IsTrueMode()) return;
  // Set before the cards turn, because Reverse_AllTarget reads the mode from it.
  trueCard = Random::Pick(resting);
  cards.at(trueCard)->SetTrueCard(true);
  for (const auto& [name, card] : cards) card->Reverse_AllTarget();
}

void CardReverseGame::CardFlipOff() {
  DebugLog("---CardFlipOff trueCard = {}", trueCard);
  if (!IsTrueMode()) return;
  // Emptying trueCard ends true mode first, so the loop below turns the cards down and not up.
  cards.at(std::exchange(trueCard, ""))->SetTrueCard(false);
  for (const auto& [name, card] : cards) card->Reverse_AllTarget();
}

void CardReverseGame::CheckGameOver() const {
  if (std::ranges::none_of(cards, [](const auto& entry) { return entry.second->IsAnimating(); }))
    Stage().CustomResult(false);
}

void CardReverseItem::Describe(Type<CardReverseItem>& type) {
  type.Field("front", &CardReverseItem::front).Required();
  type.Method("EndFront", &CardReverseItem::EndFront);
  type.Method("EndBack", &CardReverseItem::EndBack);
}

void CardReverseItem::Init(CardReverseGame& table, std::string name) {
  DebugLog("----Init card = {}", name);
  body = table;
  fakeCard = std::move(name);
  ShowFace(fakeCard);
}

void CardReverseItem::ShowFace(std::string_view name) const {
  front->sprite = Sprite::Load(FacePath(name));
  Object().SetName(std::string(name));
}

void CardReverseItem::Play(std::string_view state) const { Object().Require<Animator>().Play(state); }

void CardReverseItem::SetTrueCard(bool isOn) {
  isTrueCard = isOn;
  if (isOn) ShowFace(kAce);
}

void CardReverseItem::Reverse_AllTarget() {
  // Cancels a pending turn back, which would otherwise lay a card face down in the middle of true
  // mode.
  cardViewTime = 0;
  Play(body->IsTrueMode() ? "Front" : "Back");
}

void CardReverseItem::OnPointerClick(const PointerEvent& /*event*/) {
  GameSceneManager& stage = Stage();
  DebugLog("----puase = {}", stage.IsGamePause());
  if (stage.IsScreenBlocked() || stage.IsGamePause() || stage.GetRestTouchCount() <= 0) return;
  DebugLog("{}", body->IsTrueMode() ? "----TrueMode" : "----FakeMode");
  const Vec2 position = Object().Position();
  if (!body->IsTrueMode()) {
    // Another click on a card that is still up ends here, before a touch is counted.
    if (std::exchange(isPlaying, true)) return;
    // Caught on its way down, it may still wear the ace.
    ShowFace(fakeCard);
    Play("Front");
    stage.CountTouch(false, position);
  } else if (isTrueCard) {
    stage.CustomResult(true);
    stage.CountTouch(false, position);
  } else {
    stage.CountTouch(true, position);
    stage.CustomResult_GameOver("Willingly");
  }
  PlayTouchSound();
}

void CardReverseItem::EndFront() {
  DebugLog("----EndFront");
  // In true mode no wait starts, so the cards stay up until the mode is switched off.
  if (body->IsTrueMode()) return;
  cardViewTime = CARD_VIEWTIME_LIMIT;
  Stage().WrongEffectPos(Object().Position());
}

void CardReverseItem::OnUpdate() {
  if (cardViewTime <= 0) return;
  cardViewTime -= Time::kDelta;
  // Runs once per wait: the time left is then no longer above 0, and the first line returns from
  // there on.
  if (cardViewTime <= 0) Play("Back");
}

void CardReverseItem::EndBack() {
  DebugLog("----EndBack");
  // Now that the card is down, the ace can give way to its own face unseen.
  ShowFace(fakeCard);
  // Cards turned down by the mode alone stop here. A card the player turned frees itself before
  // the check, so the last one down after the touches run out fails the stage.
  if (!std::exchange(isPlaying, false)) return;
  if (body->IsTrueMode() || Stage().GetRestTouchCount() <= 0) body->CheckGameOver();
}

}  // namespace oona
