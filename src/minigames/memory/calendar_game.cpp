/*
 * Plays a calendar whose sheets the player tears off before naming today's weekday. OnStart fixes
 * the answer and lays the first sheet; each NextPaging sends the current sheet off and creates the
 * next day's. When a sheet reports the end of its paging, SetActivePage switches the tearing area
 * on again, until the 31st. ClickedButton compares the chosen day with the answer and reports the
 * result.
 */
#include "minigames/memory/calendar_game.h"

#include "blocks/wiring.h"
#include "data/content_text.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr int kLastDay = 31;

/// A day of a past January, which is seldom left on the same weekday as today.
DateTime DrawFirstDate(DateTime today) {
  const int year = Random::Range(1900, today.Year());
  const DateTime date(year, 1, Random::Range(1, 26));
  if (date.Weekday() != today.Weekday()) return date;
  const int shift = Random::Range(0, 7);
  // Days before the 15th move forward and later ones back, so the date stays in January: the 10th
  // with a shift of 3 becomes the 13th, the 20th becomes the 17th. A shift of 0 keeps the weekday
  // equal.
  return date.AddDays(date.Day() < 15 ? shift : -shift);
}

}  // namespace

void CalendarGame::Describe(Type<CalendarGame>& type) {
  type.Field("prefPaper", &CalendarGame::prefPaper).Required();
  type.Field("paperParent", &CalendarGame::paperParent).Required();
  type.Field("tear", &CalendarGame::tear).Required();
  type.Field("paperArea", &CalendarGame::paperArea).Required();
  type.Method("NextPaging", &CalendarGame::NextPaging);
  type.Method("ClickedButton", &CalendarGame::ClickedButton)
      .CheckArgument([](const std::string& dow, const Validator& check, const SceneObject& /*receiver*/) {
        bool isWeekday = false;
        // Seven days in a row cover every weekday, whichever day the default date falls on.
        for (int day = 0; day < 7; ++day) isWeekday |= DateTime().AddDays(day).ShortWeekdayName() == dow;
        check.That(isWeekday, fmt::format("\"{}\" is no weekday", dow));
      });
}

void CalendarGame::Validate(const Validator& check) const {
  for (const char* state : {"Stop", "Action"}) {
    check.State(prefPaper, state);
    check.State(tear, state);
  }
}

void CalendarGame::OnStart() {
  const DateTime today = DateTime::Now();
  // Taken once, so a game that runs past midnight keeps its answer.
  targetDow = today.ShortWeekdayName();
  paperDate = DrawFirstDate(today);
  DebugLog(" ===> paperDate = {}", paperDate.ToDateString());
  CreatePaper(paperDate, PaperType::Plain, true);
  tear->Require<Animator>().Play("Stop");
}

void CalendarGame::CreatePaper(DateTime date, PaperType type, bool isFirstPaper) {
  curPaper = prefPaper->Instantiate(paperParent);
  curPaper->SetAnchoredPosition({0, 0});
  curPaper->Require<CalendarGamePaperSetter>().Init(date, type, isFirstPaper);
  // The new sheet goes before the one being torn in the sibling order.
  curPaper->SetAsFirstSibling();
  ShowAndPlay(*curPaper, "Stop");
}

// Until the first marked sheet, markingBlock counts down from 2. If the calendar opens on the
// 10th, the 11th is unmarked, the 12th is marked, and from the 13th on the roll is free: below 53
// plain, 53 to 74 folded, 75 to 92 marked, above that marked and folded.
PaperType CalendarGame::DrawPaperType() {
  using enum PaperType;
  const int roll = Random::Range(0, 100);
  if (markingBlock == 0) return roll < 53 ? Plain : roll < 75 ? Folded : roll <= 92 ? Marked : MarkedFolded;
  if (--markingBlock == 0) return roll < 70 ? Marked : MarkedFolded;
  return roll < 70 ? Plain : Folded;
}

void CalendarGame::NextPaging(const std::string& msg) {
  DebugLog(" NextPaging msg = {}", msg);
  if (!std::exchange(isFirst, true)) tear->Require<Animator>().Play("Action");
  DebugLog("NextPaging cur_day = {}, last_day = {}", paperDate.Day(), kLastDay);
  // The sheet of the 31st is not torn off, as no further day of the month could follow it.
  if (paperDate.Day() >= kLastDay) return;
  paperDate = paperDate.AddDays(1);
  // Must come before CreatePaper, which points curPaper at the new sheet; afterwards the wrong
  // sheet would be torn.
  curPaper->Require<Animator>().Play("Action");
  const PaperType type = DrawPaperType();
  DebugLog("-----markingBlock = {}, type = {}", markingBlock, static_cast<int>(type));
  CreatePaper(paperDate, type, false);
}

void CalendarGame::SetActivePage() {
  DebugLog("SetActivePage cur_day = {}, last_day = {}", paperDate.Day(), kLastDay);
  if (paperDate.Day() < kLastDay) paperArea->SetActive(true);
}

void CalendarGame::ClickedButton(const std::string& dow) {
  DebugLog("ClickedButton dow = {}", dow);
  const bool isCorrect = dow == targetDow;
  // The memo with the wrongly chosen day is set before the result is reported.
  if (!isCorrect) Stage().SetGameFailMemo(UIText(dow));
  Stage().CustomResult(isCorrect);
  PlayTouchSound();
}

void CalendarGamePaperSetter::Describe(Type<CalendarGamePaperSetter>& type) {
  using Self = CalendarGamePaperSetter;
  type.Field("body", &Self::body).Required();
  type.Field("month", &Self::month).Required();
  type.Field("day", &Self::day).Required();
  type.Field("dow", &Self::dow).Required();
  type.Field("checkDay", &Self::checkDay).Required();
  type.Field("star1", &Self::star1).Required();
  type.Field("star2", &Self::star2).Required();
  type.Field("top", &Self::top).Required();
  type.Field("paper", &Self::paper).Required();
  type.Field("nomalPaper", &Self::nomalPaper).Required();
  type.Field("foldPaper", &Self::foldPaper).Required();
  type.Method("EndedPaging", &Self::EndedPaging);
}

void CalendarGamePaperSetter::Init(DateTime date, PaperType type, bool isFirst) {
  using enum PaperType;
  const bool isMarked = type == Marked || type == MarkedFolded;
  // Unmarked sheets get 0 and so no stars. On a marked one, a roll of 20 shows none, 50 the first
  // and 80 both; the second star does not appear without the first.
  const int starRoll = isMarked ? Random::Range(0, 100) : 0;
  top->SetActive(isFirst);
  paper->sprite = type == Folded || type == MarkedFolded ? foldPaper : nomalPaper;
  checkDay->SetActive(isMarked);
  star1->SetActive(starRoll > 32);
  star2->SetActive(starRoll > 65);
  month->text = date.MonthName();
  day->text = std::to_string(date.Day());
  // The sheet shows the interface text for the weekday, while the buttons are compared by the
  // untranslated name.
  dow->text = UIText(date.ShortWeekdayName());
}

}  // namespace oona
