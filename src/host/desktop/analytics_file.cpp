/*
 * Writes events and user properties through `Append`, one JSON object a line, opening the file
 * anew each time. Whatever arrives while collection is off is dropped, not kept for later.
 */
#include "host/desktop/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace oona {

void AnalyticsFile::CheckDependencies(std::function<void(std::string)> continuation) {
  Engine::Get().Post([continuation = std::move(continuation)] { continuation(std::string(kAvailable)); });
}

void AnalyticsFile::SetUserProperty(std::string_view name, std::string_view value) {
  Append("property", name, {{kParameterValue, std::string(value)}});
}

void AnalyticsFile::Append(const char* kind, std::string_view name, const Parameters& parameters) const {
  if (!isCollecting) return;
  using Json = nlohmann::ordered_json;
  Json line{{"time", DateTime::Now().ToString()}, {kind, name}, {"parameters", Json::object()}};
  for (const auto& [key, value] : parameters) line["parameters"][key] = value;

  std::ofstream file(path, std::ios::app);
  // Invalid UTF-8 is replaced, where `dump` would throw by default. `std::endl` flushes, so the
  // check below also sees a failed write.
  file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  if (!file) Log::Warning("cannot write to {}", path);
}

}  // namespace oona
