#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "game/game.h"
#include "host/common/command_line.h"
#include "host/common/content_folder.h"
#include "host/desktop/data_folder.h"
#include "host/desktop/desktop_host.h"

namespace {

using namespace oona;

/// One file from each step of the content's build tells a whole folder from a broken one.
std::string RequireContent() {
  std::string folder = InstalledContentFolder();
  for (const char* file :
       {"config.yaml", "Scenes/TitleScene.yaml", "content.db", "save.db", "Fonts", "Sprites/Props", "Sprites/Cast"}) {
    if (std::error_code error; !std::filesystem::exists(folder + '/' + file, error)) {
      throw std::runtime_error(fmt::format("the game's content is missing: no {} in {}", file, folder));
    }
  }
  return folder;
}

/// False when the game had to give up.
bool Play(const std::string& wantedDataFolder, std::optional<Vec2> size, uint32_t seed) {
  const std::string content = RequireContent();
  const DataFolder data(wantedDataFolder);
  Window window(size);
  DesktopHost host(
      window, {.contentFolders = {content}, .dataFolder = data.Path(), .windowSize = window.PixelSize(), .seed = seed});
  host.Open(StartGame);
  host.Run();
  return !host.GetEngine().IsAborted();
}

}  // namespace

int main(int argc, char** argv) try {
  std::string dataFolder;
  std::optional<Vec2> size;
  uint32_t seed = std::random_device()();
  CLI::App app("Oona: short trick puzzles and a house of rescued cats. In the game, F1 shows the keys.", "oona");
  app.add_option("--data-dir", dataFolder, "The folder of the save (~/.local/share/oona)")->type_name("DIR");
  AddSizeOption(app, size, "The size of the window (as tall as suits the display)");
  // So that a run can be played again beside the headless game.
  app.add_option("--seed", seed, "Decides every random draw (a new one each start)")->type_name("N");
  app.set_version_flag("--version", "oona " OONA_VERSION);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  // A file that may not grow is then a failed write like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  return Play(dataFolder, size, seed) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "oona: {}\n", error.what());
  return 1;
}
