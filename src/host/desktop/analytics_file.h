#pragma once

#include <string>

#include "engine/device/analytics_client.h"

namespace oona {

/// Appends each event to a file as one line of JSON. Nothing leaves the machine.
class AnalyticsFile final : public AnalyticsClient {
 public:
  explicit AnalyticsFile(std::string path) : path(std::move(path)) {}

  void CheckDependencies(std::function<void(std::string)> continuation) override;
  void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
  void SetSessionRules(int /*minimumSeconds*/, int /*timeoutSeconds*/) override {}
  void LogEvent(std::string_view name, const Parameters& parameters) override { Append("event", name, parameters); }
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  void Append(const char* kind, std::string_view name, const Parameters& parameters) const;

  std::string path;
  bool isCollecting = false;
};

}  // namespace oona
