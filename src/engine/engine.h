#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/device/devices.h"

namespace oona {

class Animator;
class Contacts;
class Input;
class Layout;
class Painter;
class Resources;
class Scenes;
class World;
template <class T>
class Roster;

struct EngineOptions {
  /// Searched in order.
  std::vector<std::string> contentFolders;
  /// Where saves live.
  std::string dataFolder;
  /// Only its shape matters.
  Vec2 windowSize{540, 960};
  uint64_t seed = 0;
};

/// The frame loop and the systems it drives. A host makes one, feeds it input and calls `Step` sixty
/// times a second; game code reaches the systems through their own `Get`.
class Engine {
 public:
  /// Only one engine exists at a time.
  Engine(const Devices& devices, const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();  // NOLINT(bugprone-exception-escape): see the definition.

  static Engine& Get();

  /// One sixtieth of a second of the game.
  void Step();
  int64_t StepCount() const { return stepCount; }
  /// Draws things as the last step left them. It changes nothing in the game, so a host may skip it. A scene that
  /// the last step put in place has run none of its components yet: the last whole frame is drawn again instead.
  void Draw();
  /// Whether `Draw` would show the world as it is now, and not the last whole frame.
  bool IsFrameWhole() const { return stepCount > sceneEnteredIn; }
  /// Draws the last frame again, fitted to the window as it is now: a stand-in, at once, for a frame of a new size
  /// that takes a while to paint.
  void DrawAgain();

  void SetWindowSize(Vec2 size);
  /// The application goes to the background or returns.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }
  /// Asks the host to end the run after this step.
  void RequestQuit() { isQuitRequested = true; }
  /// The same for a run that cannot go on, the reason for which is in the log.
  void Abort() { isQuitRequested = isAborted = true; }
  bool IsAborted() const { return isAborted; }
  bool IsQuitRequested() const { return isQuitRequested; }
  /// Tells the components that the run ends. The host calls it once, after the last step.
  void Quit();

  /// Runs `task` on the main thread at the start of the next step. Any thread may call this.
  void Post(std::function<void()> task);
  /// A message from the native side to the object of that name; dropped while there is none.
  void PostNativeMessage(std::string object, std::string method, std::string argument);

  const std::string& DataFolder() const { return dataFolder; }
  const Devices& GetDevices() const { return devices; }
  Resources& GetResources() { return *resources; }
  Painter& GetPainter() { return *painter; }
  World& GetWorld() { return *world; }
  Scenes& GetScenes() { return *scenes; }
  Roster<Animator>& GetAnimators() { return *animators; }
  Roster<Layout>& GetLayouts() { return *layouts; }
  Input& GetInput() { return *input; }
  Contacts& GetContacts() { return *contacts; }

 private:
  void RunPostedTasks();

  Devices devices;
  std::string dataFolder;
  int64_t stepCount = 0;
  /// The step at the end of which the scene that plays was put in place.
  int64_t sceneEnteredIn = -1;
  bool isPaused = false;
  bool isQuitRequested = false;
  bool isAborted = false;

  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;

  std::unique_ptr<Resources> resources;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<World> world;
  std::unique_ptr<Scenes> scenes;
  std::unique_ptr<Roster<Animator>> animators;
  std::unique_ptr<Roster<Layout>> layouts;
  std::unique_ptr<Input> input;
  std::unique_ptr<Contacts> contacts;
};

}  // namespace oona
