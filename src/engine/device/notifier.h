#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace oona {

struct Notification {
  int id = 0;
  int64_t delaySeconds = 0;
  std::string title;
  std::string message;
  std::string ticker;
  bool hasSound = false;
  bool hasVibration = false;
  bool hasLight = false;
  std::string smallIcon;
  Color smallIconColor;
  std::string largeIcon;
};

/// The operating system's local notifications.
class Notifier {
 public:
  virtual ~Notifier() = default;

  /// Replaces a pending notification of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace oona
