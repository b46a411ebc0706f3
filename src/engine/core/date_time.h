#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oona {

/// A local date and time to the second, as read off a wall clock: it knows no time zone.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The device's clock.
  static DateTime Now();
  /// Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd".
  static std::optional<DateTime> Parse(std::string_view text);

  /// "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;
  /// "yyyy-MM-dd".
  std::string ToDateString() const;

  int Year() const;
  int Month() const;
  int Day() const;
  /// 0 is Sunday.
  int Weekday() const;
  /// In Korean, whatever the machine's locale: "1월", "월".
  std::string MonthName() const;
  std::string ShortWeekdayName() const;

  DateTime AddSeconds(int64_t count) const;
  DateTime AddMinutes(int64_t count) const { return AddSeconds(count * 60); }
  DateTime AddDays(int64_t count) const { return AddMinutes(count * 24 * 60); }

  /// The seconds from `earlier` to `later`.
  friend int64_t operator-(DateTime later, DateTime earlier) { return later.seconds - earlier.seconds; }
  friend auto operator<=>(DateTime, DateTime) = default;  // NOLINT(modernize-use-nullptr): it has no pointer.

 private:
  int64_t seconds = 0;  // since 1970-01-01 00:00:00
};

}  // namespace oona
