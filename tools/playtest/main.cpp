// oona-playtest: the whole game without a window, driven by commands on standard input. See docs/playtest.md.

#include <iostream>
#include <nlohmann/json.hpp>

#include "host/common/command_line.h"
#include "playtest/playtest.h"

namespace {

using namespace oona;

// The exit status tells only of errors the game logged: 0 without any, 1 otherwise. A refused
// command does not count, because `Execute` puts it into its answer.
int Play(const playtest::Options& options) {
  playtest::Playtest game(options);
  for (std::string line; std::getline(std::cin, line);) {
    // Indent -1 keeps the answer on one line, and `endl` flushes it, so a program that waits for
    // each answer gets it at once. With `replace`, a string that is not valid UTF-8 is still
    // written; by default `dump` would throw.
    std::cout << game.Execute(line).dump(-1, ' ', false, playtest::Answer::error_handler_t::replace) << std::endl;
  }
  // Quitting first lets `TakeErrors` include what the game logs while it ends.
  game.Quit();
  const auto errors = game.TakeErrors();
  for (const std::string& error : errors) std::cerr << "oona-playtest: the game logged: " << error << '\n';
  return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  playtest::Options options;
  std::optional<Vec2> size;
  const auto readNow = [&options](const std::string& text) {
    const auto now = DateTime::Parse(text);
    if (!now) throw CLI::ValidationError("--now", "\"" + text + "\" is not a time like \"2026-01-05 09:00:00\"");
    options.now = *now;
  };

  CLI::App app("Plays Oona without a window: one command a line in, one line of JSON out.", "oona-playtest");
  app.add_option("--data-dir", options.dataFolder, "The folder of the save")->type_name("DIR")->required();
  AddSizeOption(app, size, "The size of the window and of pictures (540x960)");
  app.add_option("--shots", options.shotFolder, "Where talk, clears and fails leave pictures")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Decides every random draw (0)")->type_name("N");
  app.add_option_function<std::string>("--now", readNow, "The clock at the start (2026-01-05 09:00:00)");
  // The test is for a status being there, not for its value, so a status of 0 also ends the
  // program here.
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  options.windowSize = size.value_or(options.windowSize);
  return Play(options);
} catch (const std::exception& error) {
  // Failures at the start come here, as do exceptions that `Execute` does not catch.
  std::cerr << "oona-playtest: " << error.what() << '\n';
  return 2;
}
