/*
 * Tiles move and turn under the pointer, and the game judges the whole layout after a release. A
 * press records where the gesture began, drags move the tile, and the release settles its place
 * and its turn before it calls CheckWords. The game then ranks the tiles by their x, reads the
 * word, and compares directions and the gap between "c" and "l". Ranks are stored in the tiles and
 * are renewed at each reading, since any tile may have moved.
 */
#include "minigames/logic/close_open_word_game.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "engine/resources/validator.h"
#include "minigames/placing.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {
namespace {

/// How near the "c" must be to the "l", in the units of their parent.
constexpr float kJoinDistance = 50;

CloseOpenWordItem& Tile(const SceneObject* item) { return item->Require<CloseOpenWordItem>(); }

// A tile that points Down meets the goals Down, Vertical and All, but not Up or Horizontal.
bool Meets(CloseOpenWordDirection direction, CloseOpenWordDirection goal) {
  using enum CloseOpenWordDirection;
  const bool isUpright = direction == Up || direction == Down;
  return goal == direction || goal == All || goal == (isUpright ? Vertical : Horizontal);
}

}  // namespace

void CloseOpenWordGame::Describe(Type<CloseOpenWordGame>& type) {
  type.Field("items", &CloseOpenWordGame::items).Required();
  type.Field("inputTL", &CloseOpenWordGame::inputTL).Required();
  type.Field("inputBR", &CloseOpenWordGame::inputBR).Required();
  type.Field("goalWords", &CloseOpenWordGame::goalWords).Required();
  type.Field("goalWordDirections", &CloseOpenWordGame::goalWordDirections).Required();
  type.Field("correctKey", &CloseOpenWordGame::correctKey);
  type.Field("wrongKey", &CloseOpenWordGame::wrongKey);
}

void CloseOpenWordGame::Validate(const Validator& check) const {
  // IsSolvedBy reads the goal directions by tile index, so a shorter list would be read past its
  // end.
  check.That(goalWordDirections.size() >= items.size(), "every tile needs a goal direction");
  for (const char* id : {"c", "l"}) {
    const auto isThatTile = [id](const SceneObject* item) { return Tile(item).GetID() == id; };
    check.That(std::ranges::any_of(items, isThatTile), fmt::format("there is no tile \"{}\"", id));
  }
}

void CloseOpenWordGame::OnStart() {
  ResetOrder();
  // If two tiles share an ID, the later one is kept.
  for (const auto& item : items) words[Tile(item).GetID()] = item;
}

void CloseOpenWordGame::ResetOrder() const {
  for (const SceneObject* item : items) {
    const auto isFurtherLeft = [item](const SceneObject* other) { return other->Position().x < item->Position().x; };
    // A tile's rank is the number of tiles left of it: x values of 30, 10 and 20 give 2, 0 and 1.
    // Tiles at equal x share a rank, and the next rank stays empty.
    Tile(item).SetOrder(static_cast<int>(std::ranges::count_if(items, isFurtherLeft)));
  }
}

std::string CloseOpenWordGame::ReadWord() const {
  ResetOrder();
  std::string word;
  for (int order = 0; order < std::ssize(items); ++order) {
    const auto found = std::ranges::find(items, order, [](const SceneObject* item) { return Tile(item).GetOrder(); });
    // Of tiles that share a rank just the first is read, so the word comes out without the others.
    if (found != items.end()) word += Tile(*found).GetID();
  }
  return word;
}

bool CloseOpenWordGame::IsSolvedBy(const SceneObject& go) const {
  const Vec2 topLeft = inputTL->Position();
  const Vec2 bottomRight = inputBR->Position();
  // Heights grow upwards, so the lower left corner takes its x from one marker and its y from the
  // other. Only the released tile has to lie inside.
  if (!Rect{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}.Contains(go.Position())) return false;
  DebugLog("--Inset");

  const std::string word = ReadWord();
  DebugLog("--checker = {}, goal = {}", word, goalWords);
  if (word != goalWords) return false;
  // Directions follow the order of `items`, not the order in which the tiles are read.
  for (size_t i = 0; i < items.size(); ++i) {
    if (!Meets(Tile(items[i]).GetDirection(), goalWordDirections[i])) return false;
  }

  const SceneObject& bowl = *words.at("c");
  const SceneObject& stem = *words.at("l");
  const float distance = glm::distance(bowl.AnchoredPosition(), stem.AnchoredPosition());
  DebugLog("--distance = {}", distance);
  return bowl.Position().y > stem.Position().y && distance < kJoinDistance;
}

void CloseOpenWordGame::CheckWords(const SceneObject& go) {
  DebugLog("--CheckWords");
  FireKey(Object(), IsSolvedBy(go) ? correctKey : wrongKey);
}

void CloseOpenWordItem::Describe(Type<CloseOpenWordItem>& type) {
  type.Field("wordID", &CloseOpenWordItem::wordID).Required();
  type.Field("wordGame", &CloseOpenWordItem::wordGame).Required();
}

void CloseOpenWordItem::OnPointerDown(const PointerEvent& event) {
  grip.Take(event);
  isClicked = !Stage().IsScreenBlocked();
  if (!isClicked) return;
  clickPos = event.position;
  offsetPos = PickUp(Object(), event.position);
}

void CloseOpenWordItem::OnDrag(const PointerEvent& event) {
  if (grip.Has(event) && !Stage().IsScreenBlocked()) Follow(event.position);
}

void CloseOpenWordItem::OnPointerUp(const PointerEvent& event) {
  if (!grip.Has(event) || Stage().IsScreenBlocked()) return;
  // A cancelled gesture puts the tile back and fires no key.
  if (event.isCancelled) return Object().SetPosition(clickPos + offsetPos);
  // The tile has to be at the release point before the raycast, which asks whether it is the front
  // object there.
  Follow(event.position);
  // Under a button of the HUD it could never be picked up again.
  const auto hits = ObjPickController::ShotRaycast_All(event.position);
  if (hits.empty() || hits.front() != &Object()) Object().SetPosition(clickPos + offsetPos);
  // The turn comes before CheckWords, so that the check sees the new direction.
  if (std::exchange(isClicked, false)) {
    ChangeDirection();
    PlaySfx(SoundCode::SFX_18);
  }
  wordGame->CheckWords(Object());
}

void CloseOpenWordItem::Follow(Vec2 pointer) {
  // Once the pointer has been 20 away the gesture stays a drag, even if it comes back.
  if (glm::distance(pointer, clickPos) >= CLICK_RANGE) isClicked = false;
  Object().SetPosition(pointer + offsetPos);
}

void CloseOpenWordItem::ChangeDirection() {
  // Relies on the first four directions being numbered 0 to 3 clockwise: Left is 3, and (3 + 1) %
  // 4 leads back to Up.
  const int quarters = (static_cast<int>(direction) + 1) % 4;
  direction = static_cast<CloseOpenWordDirection>(quarters);
  Object().SetRotation(static_cast<float>(-90 * quarters));
}

}  // namespace oona
