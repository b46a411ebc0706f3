// oona-check [FOLDER]: loads every scene, template and picture of the built content, or of FOLDER laid
// over it, and prints the first fault of each file with its line.

#include <fmt/core.h>

#include <set>

#include "engine/resources/resources.h"
#include "game/game.h"
#include "host/common/content_folder.h"
#include "host/headless/headless_host.h"

int main(int argc, char** argv) {
  using namespace oona;

  std::vector<std::string> folders(argv + 1, argv + argc);
  folders.push_back(InstalledContentFolder());
  HeadlessHost host({.contentFolders = folders});
  InstallGame(host.GetEngine());
  Resources& resources = Resources::Get();

  size_t templates = 0;
  for (const char* folder : {"Scenes", "Prefabs", "Sounds"}) {
    for (const std::string& path : resources.List(folder, ".yaml")) {
      resources.LoadTemplate(path);
      ++templates;
    }
  }
  const auto pictures = resources.List("Sprites", ".svg");
  for (const std::string& path : pictures) Sprite::Load(path);

  // A fault in a shared template shows in every file that uses it.
  const auto errors = host.journal.TakeNames("error");
  const std::set<std::string> faults(errors.begin(), errors.end());
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("{} templates, {} pictures, {} faults\n", templates, pictures.size(), faults.size());
  return faults.empty() && templates > 0 ? 0 : 1;
}
