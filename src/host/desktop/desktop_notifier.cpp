/*
 * Keeps each reminder with the wall-clock time it falls due, and hands those that have come due to
 * `notify-send`; nothing shows between calls of `ShowDue`.
 */
#include "host/desktop/desktop_notifier.h"

#include "engine/resources/resources.h"
#include "host/desktop/window.h"

namespace oona {

void DesktopNotifier::Schedule(const Notification& notification) {
  // A reminder whose id is already pending replaces the earlier one.
  pending[notification.id] = {clock.Now().AddSeconds(notification.delaySeconds), notification};
}

void DesktopNotifier::ShowDue() {
  launcher.Reap();
  std::erase_if(pending, [this](const auto& entry) {
    const auto& [due, notification] = entry.second;
    if (due > clock.Now()) return false;
    const std::string icon = Resources::Get().FindFile(Window::kIconFile).value_or("");
    launcher.Launch(
        {"notify-send", "--app-name=Oona", "--icon=" + icon, "--", notification.title, notification.message});
    return true;
  });
}

}  // namespace oona
