/*
 * Draws a roulette prize, saves it and then turns the wheel to match. `RouletteStart` settles
 * price and prize before the animation begins, so the wheel only shows a result that is already
 * stored. When there are no rates or the save fails, `Init` destroys the popup instead. Otherwise
 * `StartRoteate` ends the spin by answering with the sector's code, which `PrizeOf` can turn back
 * into an item and a count.
 */
#include "meta/bonus/roulette_pop_setter.h"

#include <algorithm>

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "data/draws.h"
#include "engine/ui/text.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kSectorDegrees = 60;
// In degrees a frame. The speed shrinks with the distance left, so without a floor the wheel would
// creep towards its goal.
constexpr float kSlowestSpeed = 0.04F;

struct Sector {
  std::string_view code;
  /// Its percent; the sector without one takes the rest.
  int RouletteRate::*share;
  const char* item;
  int count;
  /// The wheel's angle at which the sector comes under the pointer.
  float firstAngle;
};

/// In the order of the draw.
constexpr std::array<Sector, 6> kSectors{{
    {"SPCat", &RouletteRate::SPCat, "SPCat", 1, 240},
    {"CatfoodX2", &RouletteRate::CatfoodX2, "Catfood", 2, 120},
    {"CatfoodX1", &RouletteRate::CatfoodX1, "Catfood", 1, 300},
    {"IQX50", &RouletteRate::IQX50, "IQ", 10, 0},
    {"IQX10", &RouletteRate::IQX10, "IQ", 5, 180},
    {"Lose", nullptr, "", 0, 60},
}};

constexpr std::array soundCodes{SoundCode::SFX_23_1, SoundCode::SFX_23_2, SoundCode::SFX_23_3, SoundCode::SFX_23_4,
                                SoundCode::SFX_23_5, SoundCode::SFX_23_6, SoundCode::SFX_23_7, SoundCode::SFX_23_8,
                                SoundCode::SFX_23_9, SoundCode::SFX_23_10};

// An unknown code gives the last sector, so the one without a prize has to stay at the end.
const Sector& SectorOf(std::string_view code) {
  const auto* const sector = std::ranges::find(kSectors, code, &Sector::code);
  return sector != kSectors.end() ? *sector : kSectors.back();
}

// Takes each share off the draw until it falls below zero. With shares of 5 and 10, a draw of 12
// leaves 7 and then -3, which picks the second sector. What the shares do not cover falls to the
// last one.
Sector DrawSector(const RouletteRate& rates) {
  int rest = DrawPercent();
  for (const Sector& sector : kSectors) {
    if (sector.share) rest -= rates.*sector.share;
    if (rest < 0) return sector;
  }
  return kSectors.back();
}

}  // namespace

void RoulettePopSetter::Describe(Type<RoulettePopSetter>& type) {
  type.Field("title", &RoulettePopSetter::title).Required();
  type.Field("resultBoard", &RoulettePopSetter::resultBoard).Required();
  type.Field("limitRound", &RoulettePopSetter::limitRound).Required();
  type.Field("wheelSpeed", &RoulettePopSetter::wheelSpeed).Required();
  type.Field("startDuration", &RoulettePopSetter::startDuration);
  type.Field("onTick", &RoulettePopSetter::onTick);
}

Prize RoulettePopSetter::PrizeOf(std::string_view code) { return {SectorOf(code).item, SectorOf(code).count}; }

void RoulettePopSetter::Init(int level, bool isAds) {
  PlaySfx(SoundCode::SFX_4);
  title->text = UIText("RotateRoulette");
  if (RouletteStart(level, isAds)) return;
  PlaySfx(SoundCode::SFX_9);
  Object().Destroy();
}

bool RoulettePopSetter::RouletteStart(int level, bool isAds) {
  const auto rates = DBManager::Instance().GetRouletteRate(level);
  if (!rates) {
    Log::Error("RouletteRate has no row for level {}", level);
    return false;
  }
  Sector sector = DrawSector(*rates);
  Prize prize = Prize::Draw(sector.item, sector.count);
  if (prize.LacksCat()) {
    // The sector is replaced together with the prize, or the wheel would stop at a cat that was
    // not given.
    sector = SectorOf(DrawPercent() < 50 ? "CatfoodX1" : "IQX10");
    prize = PrizeOf(sector.code);
  }

  BoxManager& box = BoxManager::Instance();
  // Price and prize go into one transaction. If it cannot be committed, the method returns before
  // anything is displayed, reported or spun.
  SaveTransaction spin;
  if (!isAds) box.AddHavings(HaveID::Catfood, Global::MINIGAME_CATFOOD);
  prize.Store();
  if (!spin.Commit()) return false;

  Stage().RefreshCatFood(box.GetHavings(HaveID::Catfood));
  const FirebaseManager& analytics = FirebaseManager::Instance();
  if (prize.item == "Catfood") analytics.AddCatfood(fmt::format("Roulette_{}", prize.count));
  if (!prize.cat.empty()) analytics.CatCollect(prize.cat);
  // Stays a degree clear of both edges, so the result is never in doubt: a sector that starts at
  // 120 stops between 121 and 179.
  StartRoutine(StartRoteate(std::string(sector.code), sector.firstAngle + Random::Range(1.0F, kSectorDegrees - 1)));
  analytics.RoulettePlay(!isAds);
  return true;
}

// `code` is taken by value because the coroutine runs on after `RouletteStart` has returned.
Routine RoulettePopSetter::StartRoteate(std::string code, float in_angle) {
  co_await Seconds(startDuration);
  // The wheel turns towards negative angles, and whole rounds do not change where it stops: 150
  // with 5 rounds gives -1650, which looks the same as 150. Without at least one round the target
  // would be above zero and the loop would not run.
  const float target = in_angle - limitRound * 360;
  float angle = 0;
  float memoAngle = 0;
  size_t soundIdx = 0;
  while (angle >= target + 0.5F) {
    co_await EndOfFrame();
    // With a `wheelSpeed` of 4 the wheel turns 20 degrees a frame when 1800 are left and 4 when
    // 360 are left; below 3.6 the floor takes over.
    const float rotateSpeed = std::max(wheelSpeed * (angle - target) / 360, kSlowestSpeed);
    angle -= rotateSpeed;
    memoAngle += rotateSpeed;
    if (memoAngle > kSectorDegrees) {
      // Keeps the excess instead of starting from zero, so the ticks stay in step with the
      // sectors.
      memoAngle -= kSectorDegrees;
      PlaySfx(soundCodes.at(soundIdx++ % soundCodes.size()));
      onTick.Raise();
    }
    resultBoard->SetRotation(angle);
  }
  // The loop stops within half a degree, and this closes the gap.
  resultBoard->SetRotation(target);
  Answer(code);
  PlaySfx(SoundCode::SFX_5);
  Finish();
}

}  // namespace oona
