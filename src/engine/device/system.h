#pragma once

#include <string>
#include <string_view>

namespace oona {

/// A request to the operating system to show one of its own screens.
struct Intent {
  std::string action;
  std::string uri;
  std::string category;
  int flags = 0;
};

/// The operating system's small services.
class System {
 public:
  virtual ~System() = default;

  virtual void Vibrate() = 0;
  virtual void OpenLink(std::string_view url) = 0;

  virtual bool HasPermission(std::string_view permission) const = 0;
  /// Shows the system's own dialog, which gives the game no answer.
  virtual void RequestPermission(std::string_view permission) = 0;

  virtual std::string PackageName() const = 0;
  /// False when the screen could not be shown.
  virtual bool StartActivity(const Intent& intent) = 0;
};

}  // namespace oona
