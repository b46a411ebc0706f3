#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The platform log. Main thread only.
namespace oona::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Hands every line to `listener` in place of standard error; an empty one restores that.
void Redirect(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something is amiss with the machine, and the game carries on.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Something is amiss with the game or its data. Any error fails a test.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace oona::Log
