#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "playtest/playtest.h"
#include "playtest/view.h"
#include "support/scratch_folder.h"

namespace oona {

using playtest::SceneName;
using playtest::SeeAll;
using playtest::Seen;
using playtest::SeeOne;

/// The whole game on a new save, for a walkthrough that must read the screen (`SeeAll`, `SeeOne`) to
/// decide what to do next. The test ends at the first refused command or logged error.
class PlayTest : public ::testing::Test {
 public:
  /// Runs commands, one a line.
  void Play(const std::string& commands);

  template <class First, class... Rest>
  void Play(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Play(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  /// Runs one command, and tells why it was refused or what error the game logged; "" when all went well.
  std::string Try(const std::string& command);
  /// The running game, which starts on first use.
  playtest::Playtest& Game();

 protected:
  PlayTest();
  ~PlayTest() override;

  ScratchFolder scratch;
  /// Read when the game starts. What is written to "content" in the scratch folder hides the built content.
  playtest::Options options;

 private:
  std::unique_ptr<playtest::Playtest> game;
};

}  // namespace oona
