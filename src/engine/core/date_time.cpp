/*
 * Converts between calendar fields and one count of seconds, with no time zone applied. The
 * constructor folds the fields into the count, and the getters work each field out again from it.
 * Parsing checks shape and ranges before it constructs, and printing goes through the getters.
 */
#include "engine/core/date_time.h"

#include <array>
#include <chrono>

#include "engine/core/text_util.h"
#include "engine/device/devices.h"

namespace oona {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(int64_t seconds) {
  // Rounds down and not towards zero, so -1 falls on 1969-12-31.
  return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds)));
}

chrono::year_month_day Calendar(int year, int month, int day) { return chrono::year(year) / month / day; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_seconds midnight = chrono::sys_days(Calendar(year, month, day));
  // Nothing is range-checked here: hour 24 carries over to the next midnight.
  seconds = midnight.time_since_epoch().count() + (hour * 3600 + minute * 60 + second);
}

DateTime DateTime::Now() { return Device().clock.Now(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  constexpr size_t kDateLength = 10;
  if (text.size() != kShape.size() && text.size() != kDateLength) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape stands for any digit; other characters must match exactly.
    if (kShape[i] == '0' ? !isDigit : text[i] != kShape[i]) return std::nullopt;
  }
  const auto number = [text](size_t at, size_t digits = 2) {
    // A bare date has nothing at 11, 14 and 17, where `substr` would throw, so its time reads as
    // midnight.
    return at < text.size() ? ParseInt(text.substr(at, digits)).value_or(0) : 0;
  };
  // Refuses days that the month lacks, such as 2023-02-30.
  if (!Calendar(number(0, 4), number(5), number(8)).ok()) return std::nullopt;
  if (number(11) > 23 || number(14) > 59 || number(17) > 59) return std::nullopt;
  return DateTime(number(0, 4), number(5), number(8), number(11), number(14), number(17));
}

std::string DateTime::ToString() const {
  // Seconds since that day's midnight: 3725 prints as 01:02:05.
  const int64_t time = *this - DateTime(Year(), Month(), Day());
  return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), time / 3600, time / 60 % 60, time % 60);
}

std::string DateTime::ToDateString() const { return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day()); }

int DateTime::Year() const { return int(chrono::year_month_day(DayOf(seconds)).year()); }
int DateTime::Month() const { return int(unsigned(chrono::year_month_day(DayOf(seconds)).month())); }
int DateTime::Day() const { return int(unsigned(chrono::year_month_day(DayOf(seconds)).day())); }
int DateTime::Weekday() const { return int(chrono::weekday(DayOf(seconds)).c_encoding()); }

std::string DateTime::MonthName() const { return fmt::format("{}월", Month()); }

std::string DateTime::ShortWeekdayName() const {
  // Starts with Sunday, to match `Weekday`.
  constexpr std::array kNames{"일", "월", "화", "수", "목", "금", "토"};
  return kNames.at(Weekday());
}

DateTime DateTime::AddSeconds(int64_t count) const {
  DateTime later = *this;
  later.seconds += count;
  return later;
}

}  // namespace oona
