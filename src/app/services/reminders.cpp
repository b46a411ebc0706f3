/*
 * Picks a text for each of four fixed times and hands those still ahead to the device as local
 * notifications. DrawTexts must run before Schedule, since a slot without a text is skipped.
 */
#include "app/services/reminders.h"

#include "data/db_manager.h"
#include "data/global.h"
#include "engine/core/random.h"
#include "engine/device/devices.h"

namespace oona {
namespace {

constexpr int kTestDelaySeconds = 5;

}  // namespace

// A slot's id is its index plus one, so today's 12:15 is 1 and tomorrow's 17:10 is 4. Moving a row
// changes the ids.
const std::array<Reminders::Slot, 4> Reminders::kSlots{{
    {&Reminders::pushText12_1, "Time12", 0, "12:15:00"},
    {&Reminders::pushText18_1, "Time18", 0, "17:10:00"},
    {&Reminders::pushText12_2, "Time12", 1, "12:15:00"},
    {&Reminders::pushText18_2, "Time18", 1, "17:10:00"},
}};

void Reminders::DrawTexts() {
  for (const Slot& slot : kSlots) {
    const auto rows = DBManager::Instance().GetPushDataList(slot.group);
    // An empty group clears the text, which also drops one drawn earlier.
    this->*slot.text = rows.empty() ? "" : Random::Pick(rows).Text;
  }
}

void Reminders::Schedule() const {
  if (Global::pushVal == 0) return;
  for (int i = 0; i < std::ssize(kSlots); ++i) {
    const std::string& text = this->*kSlots[i].text;
    if (!text.empty()) RegistNotification(i + 1, text, kSlots[i].addDay, kSlots[i].time);
  }
}

void Reminders::RegistNotification(int id, const std::string& text, int add_day, std::string_view time) {
  const DateTime now = DateTime::Now();
  const auto due = DateTime::Parse(fmt::format("{} {}", now.AddDays(std::max(add_day, 0)).ToDateString(), time));
  // A time that cannot be parsed falls back to now, giving 0. At 13:00, "12:15:00" gives -2700 for
  // today and 83700 for tomorrow, so only the second passes the check below.
  const int64_t delay = Global::isTestPushTime ? kTestDelaySeconds : due.value_or(now) - now;
  if (delay <= 0) return;

  Device().notifier.Schedule({
      .id = id,
      .delaySeconds = delay,
      .title = text,
      .ticker = "Ticker",
      .hasSound = true,
      .hasVibration = true,
      .hasLight = true,
      .smallIcon = "message",
      .smallIconColor = kGray,
      .largeIcon = "app_icon",
  });
}

void Reminders::CancelAllNotification() { Device().notifier.CancelAll(); }

}  // namespace oona
