/*
 * The parts here are set up and queried by the game that instantiates them. A line gets its index
 * from Init and passes it back to GameStart when its button is clicked, so Init must come before
 * the first click. Bridges hold their cell for the path search and vary their picture on their
 * own.
 */
#include "minigames/ladder/ladder_parts.h"

#include "blocks/wiring.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "minigames/ladder/ladder_game.h"

namespace oona {
namespace {

constexpr std::string_view kLetters = "ABCD";

/// So that copies of one picture do not all look alike.
void MirrorAtRandom(SceneObject& picture) {
  // The horizontal scale becomes 1 or -1 whatever it was; the vertical one is kept.
  picture.SetScale({Random::Range(0, 100) < 50 ? 1 : -1, picture.Scale().y});
}

}  // namespace

void LadderGameLineSetter::Describe(Type<LadderGameLineSetter>& type) {
  type.Field("body", &LadderGameLineSetter::body).Required();
  type.Field("wood", &LadderGameLineSetter::wood).Required();
  type.Field("scratch", &LadderGameLineSetter::scratch).Required();
  type.Field("starter", &LadderGameLineSetter::starter);
  type.Field("alphabat", &LadderGameLineSetter::alphabat).Required();
  type.Field("startPos", &LadderGameLineSetter::startPos).Required();
  type.Field("endPos", &LadderGameLineSetter::endPos).Required();
  type.Method("ClickedStarter", &LadderGameLineSetter::ClickedStarter);
}

void LadderGameLineSetter::Init(int idx, bool isOn) {
  index = idx;
  if (idx < std::ssize(kLetters)) alphabat->text = kLetters.substr(idx, 1);
  MirrorAtRandom(*wood);
  scratch->SetActive(isOn);
}

void LadderGameLineSetter::ClickedStarter() {
  body->GameStart(index);
  PlayTouchSound();
}

void LadderGameBridgeSetter::Describe(Type<LadderGameBridgeSetter>& type) {
  type.Field("image", &LadderGameBridgeSetter::image).Required();
  type.Field("endPos", &LadderGameBridgeSetter::endPos).Required();
}

void LadderGameBridgeSetter::OnStart() { MirrorAtRandom(*image); }

}  // namespace oona
