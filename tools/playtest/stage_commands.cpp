// What every walkthrough does around its puzzle, by touch: the opening talk, the result and the retry.

#include "app/app_manager.h"
#include "data/db_manager.h"
#include "engine/ui/text.h"
#include "playtest/playtest.h"
#include "playtest/view.h"
#include "playtest/words.h"
#include "stage/game_scene_manager.h"

namespace oona::playtest {
namespace {

// The most seconds of game steps, not of real time, that one wait in these commands may take.
constexpr float kPatience = 90;
/// Long enough for a popup to have opened or closed.
constexpr float kSettle = 0.5F;

void RequireStage() {
  if (!AppManager::Instance().gameMgr) throw Refusal("no stage is being played");
}

std::string CommentOf(const SceneObject& popup) { return popup.FindDescendant("Comment")->Require<Text>().text; }

// If the stage has failed where another popup was expected, the refusal quotes the fail's comment,
// so a `clears` that goes wrong tells why. When "WrongPop" itself is asked for, the first test has
// already returned it.
const SceneObject& RequirePopup(std::string_view name) {
  const SceneObject* popup = TopPopup();
  if (popup && popup->Name() == name) return *popup;
  if (popup && popup->Name() == "WrongPop") throw Refusal("the stage has failed: {}", CommentOf(*popup));
  throw Refusal("expected {} and found {}", name, popup ? popup->Name() : "no popup");
}

}  // namespace

// For game 12 and the moment "1-clear", the folder `shots` gets `shots/12-1-clear.png`. The digit
// sorts a game's pictures into opening, clear and fail.
void Playtest::KeepShot(std::string_view moment) {
  if (!options.shotFolder.empty())
    host->Shot(fmt::format("{}/{}-{}.png", options.shotFolder, Global::currentGameID, moment));
}

void Playtest::PageThrough() {
  // The wait before each look gives a tapped popup time to close and the next one time to open.
  // The popup is fetched anew each round, as the last one may be gone.
  for (host->Wait(kSettle); const SceneObject* popup = TopPopup(); host->Wait(kSettle)) {
    const SceneObject* button = popup->FindDescendant("NextPage");
    if (!button) button = popup->FindDescendant("BtnDone");
    // A popup with neither button is left open. `Clears` and `Fails` rely on this, since they
    // check the result popup after paging.
    if (!button) return;
    host->Tap(button->Position());
  }
}

void Playtest::AwaitResult(std::string_view moment) {
  // The acting is over by then, and no popup has opened yet.
  constexpr float kUntilPicture = 1.3F;
  if (!RunUntil([] { return Stage().IsGameFinished(); }, kPatience)) throw Refusal("the stage came to no result");
  // Whether a popup came does not matter yet: the picture is taken after 1.3 seconds or as soon as
  // one opens, whichever is first. The next wait insists on the popup.
  RunUntil(TopPopup, kUntilPicture);
  KeepShot(moment);
  if (!RunUntil(TopPopup, kPatience)) throw Refusal("the stage is finished and shows no popup");
  PageThrough();
}

Playtest::Action Playtest::Talk(Words& /*words*/) {
  RequireStage();
  RequirePopup("QuizPop");
  return [this](Answer&) {
    PageThrough();
    KeepShot("0-opening");
  };
}

Playtest::Action Playtest::Clears(Words& /*words*/) {
  RequireStage();
  return [this](Answer&) {
    AwaitResult("1-clear");
    RequirePopup("CorrectPop");
  };
}

Playtest::Action Playtest::Fails(Words& words) {
  RequireStage();
  const std::string failID = words.IsAtEnd() ? "" : words.Word("FAIL_ID");
  const std::string text = DBManager::Instance().GetGameFailText(Global::currentGameID, failID);
  // An unknown ID is refused before any step is run. Without an ID the text may be empty.
  if (text.empty() && !failID.empty()) throw Refusal("the game has no text for the fail {}", failID);
  return [this, failID, text](Answer&) {
    AwaitResult("2-fail-" + failID);
    // A text may have a gap that the game fills in.
    const std::string shown = CommentOf(RequirePopup("WrongPop"));
    // Compares what stands before the first `{` and after the last `}`. For "The {0} fell", the
    // comment must start with "The " and end with " fell", so "The cup fell" fits. Without braces
    // both `substr` calls give the whole text, because `npos + 1` is 0.
    const bool isThatFail =
        shown.starts_with(text.substr(0, text.find('{'))) && shown.ends_with(text.substr(text.rfind('}') + 1));
    // Every comment starts and ends with an empty text, so emptiness is compared separately.
    if (!isThatFail || shown.empty() != text.empty()) throw Refusal("the stage has failed otherwise: {}", shown);
  };
}

Playtest::Action Playtest::Retry(Words& /*words*/) {
  RequireStage();
  return [this, button = RequirePopup("WrongPop").FindDescendant("BtnRetry")->Position()](Answer&) {
    // Taken before the tap, while `Stage` still gives the failed one. The retry has come through
    // once this reference no longer holds, which tells the old stage from a new one.
    const Ref<GameSceneManager> failed = Stage();
    host->Tap(button);
    if (!RunUntil([&] { return !failed; }, kPatience)) throw Refusal("the stage did not start again");
    host->Step();
  };
}

}  // namespace oona::playtest
