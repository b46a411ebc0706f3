#pragma once

#include <array>
#include <string>
#include <string_view>

namespace oona {

/// The four local notifications that call the player back: noon and evening, today and tomorrow.
class Reminders {
 public:
  void DrawTexts();
  /// Schedules those whose time is still to come, unless the player has switched reminders off.
  void Schedule() const;

  /// Schedules one for `time` ("HH:mm:ss"), `add_day` days from today.
  static void RegistNotification(int id, const std::string& text, int add_day, std::string_view time);
  static void CancelAllNotification();

 private:
  struct Slot {
    std::string Reminders::*text;
    const char* group;
    int addDay;
    const char* time;
  };

  /// In the order of their ids.
  static const std::array<Slot, 4> kSlots;

  /// One that is empty is not sent.
  std::string pushText12_1, pushText18_1, pushText12_2, pushText18_2;
};

}  // namespace oona
