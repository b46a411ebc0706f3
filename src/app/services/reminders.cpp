#include "app/services/reminders.h"

#include "data/db_manager.h"
#include "data/global.h"
#include "engine/core/random.h"
#include "engine/device/devices.h"

namespace oona {
namespace {

struct Slot {
  const char* group;
  int addDay;
  const char* time;
};

constexpr std::array<Slot, 4> kSlots{{
    {"Time12", 0, "12:15:00"},
    {"Time18", 0, "17:10:00"},
    {"Time12", 1, "12:15:00"},
    {"Time18", 1, "17:10:00"},
}};

constexpr int kTestDelaySeconds = 5;

}  // namespace

void Reminders::DrawTexts() {
  for (size_t i = 0; i < kSlots.size(); ++i) {
    const auto rows = DBManager::Instance().GetPushDataList(kSlots[i].group);
    pushTexts[i] = rows.empty() ? "" : Random::Pick(rows).Text;
  }
}

void Reminders::Schedule() const {
  if (Global::pushVal == 0) return;
  for (int i = 0; i < std::ssize(kSlots); ++i) {
    if (!pushTexts[i].empty()) RegistNotification(i + 1, pushTexts[i], kSlots[i].addDay, kSlots[i].time);
  }
}

void Reminders::RegistNotification(int id, const std::string& text, int add_day, std::string_view time) {
  const DateTime now = DateTime::Now();
  const auto due = DateTime::Parse(fmt::format("{} {}", now.AddDays(std::max(add_day, 0)).ToDateString(), time));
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
