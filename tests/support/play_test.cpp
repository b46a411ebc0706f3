/*
 * Runs a test's commands in a game that starts on the first of them, so options can be changed
 * until then. Try turns a refusal or a logged error into text, and Play throws that text, which
 * skips the commands after it.
 */
#include "support/play_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/text_util.h"

namespace oona {

// The member scratch is declared before options, so its folder exists when these paths are built.
PlayTest::PlayTest() : options{.dataFolder = scratch.Path("data"), .contentFolders = {scratch.Path("content")}} {}

PlayTest::~PlayTest() {
  if (!game) return;
  game->Quit();
  EXPECT_THAT(game->TakeErrors(), ::testing::IsEmpty()) << "the game logged errors";
}

playtest::Playtest& PlayTest::Game() {
  if (!game) game = std::make_unique<playtest::Playtest>(options);
  return *game;
}

std::string PlayTest::Try(const std::string& command) {
  const playtest::Answer answer = Game().Execute(command);
  // An error in the game is the likelier cause of a refusal that comes with it.
  const auto errors = game->TakeErrors();
  return errors.empty() ? answer.value("error", "") : "the game logged: " + errors.front();
}

void PlayTest::Play(const std::string& commands) {
  for (const std::string_view command : Split(commands, '\n')) {
    const std::string fault = Try(std::string(command));
    if (!fault.empty()) throw std::runtime_error(fmt::format("{}: {}", Trim(command), fault));
  }
}

}  // namespace oona
