/*
 * Shows three cups whose labels change as water is poured, and wins when the phone is tilted. The
 * content calls the six registered Pour variants by name, and these only rewrite labels.
 * StartSensorChecker runs apart from them and is the sole place that reports a result.
 */
#include "minigames/sensors/share_water_game.h"

#include "blocks/gestures/pitch_action.h"
#include "blocks/reactions/play_action.h"
#include "engine/resources/validator.h"
#include "engine/ui/text.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr std::array kMillilitres{100, 150, 175};

void PlayAll(const Objects& objects) {
  for (const auto& object : objects) {
    object->SetActive(true);
    object->Require<PlayAction>().Play();
  }
}

}  // namespace

// The sum comes from the starting amounts, not from the labels: Pour<1, 2> writes 100 + 150 =
// "250ml" on the first cup and "0ml" on the second.
template <size_t To, size_t From>
void ShareWaterGame::Pour() {
  cupTexts[To - 1]->text = fmt::format("{}ml", kMillilitres[To - 1] + kMillilitres[From - 1]);
  cupTexts[From - 1]->text = "0ml";
}

void ShareWaterGame::Describe(Type<ShareWaterGame>& type) {
  type.Field("sensor", &ShareWaterGame::sensor).Required();
  type.Field("emptyObjs", &ShareWaterGame::emptyObjs);
  type.Field("boysObj", &ShareWaterGame::boysObj).Required();
  type.Field("surpriseObjs", &ShareWaterGame::surpriseObjs);
  type.Field("cupTexts", &ShareWaterGame::cupTexts);
  type.Field("timeGap", &ShareWaterGame::timeGap);
  type.Method("SetCap1ToPour2", &ShareWaterGame::Pour<1, 2>);
  type.Method("SetCap1ToPour3", &ShareWaterGame::Pour<1, 3>);
  type.Method("SetCap2ToPour1", &ShareWaterGame::Pour<2, 1>);
  type.Method("SetCap2ToPour3", &ShareWaterGame::Pour<2, 3>);
  type.Method("SetCap3ToPour1", &ShareWaterGame::Pour<3, 1>);
  type.Method("SetCap3ToPour2", &ShareWaterGame::Pour<3, 2>);
}

void ShareWaterGame::Validate(const Validator& check) const {
  // Pour indexes cupTexts with up to 3 - 1 = 2 and does not check the size itself.
  check.That(cupTexts.size() == kMillilitres.size(), "needs three cupTexts");
}

// A tilt during a pause or a screen block is passed over, but counts if it is still held at a
// later check. The loop ends at the first accepted tilt, so the win is reported once.
Routine ShareWaterGame::StartSensorChecker() {
  while (Stage().IsGamePause() || Stage().IsScreenBlocked() || !sensor->IsPitchOK()) co_await Seconds(timeGap);
  PlayAll(emptyObjs);
  PlayAll(surpriseObjs);
  boysObj->SetActive(false);
  for (const auto& label : cupTexts) label->text = "0ml";
  Stage().CustomResult(true);
}

}  // namespace oona
