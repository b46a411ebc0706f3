#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "host/common/window_size.h"

// What the command lines of the game and of its tools have in common.
namespace oona {

inline void AddSizeOption(CLI::App& app, std::optional<Vec2>& size, const std::string& description) {
  const auto read = [&size](const std::string& text) {
    size = ParseWindowSize(text);
    if (!size) throw CLI::ValidationError("--size", "\"" + text + "\" is not a size like 540x960");
  };
  app.add_option_function<std::string>("--size", read, description)->type_name("WxH");
}

/// The exit status when there is nothing more to do: help was asked for, or an option is bad.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  constexpr int kBadUsage = 2;
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return failed->get_name() + ": " + error.what() + " (try --help)\n";
  });
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kBadUsage;
  }
}

}  // namespace oona
