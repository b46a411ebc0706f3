/*
 * Passes each message to the installed listener or, without one, to a console logger on standard
 * error.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace oona::Log {
namespace {

std::function<void(Level, std::string_view)> redirection;

spdlog::logger MakeConsole() {
  spdlog::logger console("oona", std::make_shared<spdlog::sinks::stderr_sink_st>());
  console.set_pattern("oona: %l: %v");
  return console;
}

}  // namespace

void Write(Level level, std::string_view message) {
  if (redirection) return redirection(level, message);
  // Built on the first message that reaches the console.
  static spdlog::logger console = MakeConsole();
  // Indexed by `Level`, so both must keep the same order.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  console.log(kLevels.at(static_cast<size_t>(level)), message);
}

void Redirect(std::function<void(Level, std::string_view)> listener) { redirection = std::move(listener); }

}  // namespace oona::Log
