/*
 * An interface for sending named events and user properties to an analytics service and for
 * setting how it collects them. Names and values travel as plain text. The dependency check
 * reports through a continuation that must not assume the main thread, so it cannot write to the
 * log directly, for example.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oona {

class AnalyticsClient {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // The client's predefined names.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventSelectContent = "select_content";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kParameterContentType = "content_type";
  static constexpr const char* kParameterItemId = "item_id";
  static constexpr const char* kParameterItemName = "item_name";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kPropertySignUpMethod = "sign_up_method";

  /// The status of a dependency check that found nothing missing.
  static constexpr std::string_view kAvailable = "available";

  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~AnalyticsClient() = default;

  /// Unlike the other devices, this one may answer on any thread.
  virtual void CheckDependencies(std::function<void(std::string status)> continuation) = 0;

  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void SetSessionRules(int minimumSeconds, int timeoutSeconds) = 0;
  // The parameters are a list of text pairs: numbers must be formatted first, and nothing in the
  // type prevents a repeated name.
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace oona
