/*
 * Gives each test an engine of its own on a scratch folder, and helpers that write templates, load
 * them and find objects by name. The constructor launches, the destructor shuts down, and Relaunch
 * does both on the same folders, so a save survives it. Errors still in the journal at shutdown
 * fail the test.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/world.h"
#include "game/game.h"
#include "host/common/content_folder.h"

namespace oona {

namespace fs = std::filesystem;

EngineTest::EngineTest() : scratchFolder(fs::temp_directory_path() / "oona-test-XXXXXX") {
  // mkdtemp puts the real name in place of the X's, so paths must be built from the folder after
  // this.
  if (!mkdtemp(scratchFolder.data())) throw std::runtime_error("cannot make a scratch folder");
  dataFolder = scratchFolder + "/data";
  fs::create_directory(dataFolder);
  // The scratch folder comes first so that WriteContent can hide a built file; the built content
  // stays last, where Derive looks for its originals.
  options = {.contentFolders = {scratchFolder + "/content", InstalledContentFolder()}, .dataFolder = dataFolder};
  Launch();
}

EngineTest::~EngineTest() {
  Shutdown();
  fs::remove_all(scratchFolder);
}

void EngineTest::Launch() {
  host = std::make_unique<HeadlessHost>(options);
  InstallGame(host->GetEngine());
}

void EngineTest::Shutdown() {
  host->GetEngine().Quit();
  World::Get().Clear();
  // Comes after Quit and Clear, to count what they log, and before the reset, which takes the
  // journal away.
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "the game logged errors";
  host.reset();
}

void EngineTest::Relaunch() {
  Shutdown();
  Launch();
}

void EngineTest::WriteContent(const std::string& file, const std::string& text) const {
  const fs::path path = fs::path(scratchFolder) / "content" / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

SceneObject* EngineTest::LoadFromText(const std::string& yaml) {
  const std::string path = "Prefabs/Test" + std::to_string(++templateCount);
  WriteContent(path + ".yaml", yaml);
  return Resources::Get().LoadTemplate(path);
}

SceneObject& EngineTest::Spawn(const std::string& yaml, SceneObject* parent) {
  const SceneObject* original = LoadFromText(yaml);
  if (!original) throw std::runtime_error(TakeErrors().back());
  return original->Instantiate(parent);
}

std::string EngineTest::LoadError(const std::string& yaml) { return LoadFromText(yaml) ? "" : TakeErrors().back(); }

EngineTest::Spot::Spot(const std::string& name) {
  const SceneObject* found = nullptr;
  World::Get().Top().Walk([&](const SceneObject& object) {
    if (found || !object.IsActive() || object.IsDoomed()) return false;
    // The added slashes match whole names only: "Panel/Close" fits "HintPop/Panel/Close", but
    // "Close" does not fit "BtnClose".
    if (("/" + object.Path()).ends_with("/" + name)) found = &object;
    return true;
  });
  if (!found) throw std::runtime_error("no active object is called " + name);
  point = found->WorldBounds().Center();
}

SceneObject& EngineTest::Named(std::string_view name) {
  SceneObject* object = World::Get().Top().FindDescendant(name);
  if (!object) throw std::runtime_error("no object is called " + std::string(name));
  return *object;
}

}  // namespace oona
