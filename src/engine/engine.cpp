/*
 * Drives the game in fixed steps and owns the systems that take part. The constructor makes the
 * engine reachable through `Get`, on which the lookups for devices and time rely. `Step` calls the
 * systems in a fixed order, and `Draw` paints what it left. Work handed in through `Post` waits in
 * a queue under a mutex until the next step takes it.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/physics/contacts.h"
#include "engine/resources/resources.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace oona {
namespace {

Engine* current = nullptr;

}  // namespace

const Devices& Device() { return Engine::Get().GetDevices(); }

int64_t Time::Step() { return Engine::Get().StepCount(); }

double Time::Now() { return static_cast<double>(Step()) / kStepsPerSecond; }

int Time::StepsFor(float seconds) {
  // A tenth of a second is a hair more than six steps in floating point.
  constexpr float kSlack = 0.01F;
  // Rounds up, so that part of a step counts whole: 0.11 seconds are 6.6 steps and give 7, while 0
  // gives 0.
  return static_cast<int>(std::ceil(seconds * kStepsPerSecond - kSlack));
}

Engine::Engine(const Devices& devices, const EngineOptions& options)
    : devices(devices), dataFolder(options.dataFolder) {
  if (current) throw std::logic_error("an engine is already running");
  // `Get` works from here on, but each system can be reached only once its line below has run.
  current = this;
  resources = std::make_unique<Resources>(options.contentFolders);
  painter = std::make_unique<Painter>(devices.graphics);
  world = std::make_unique<World>();
  scenes = std::make_unique<Scenes>();
  animators = std::make_unique<Roster<Animator>>();
  contacts = std::make_unique<Contacts>();
  layouts = std::make_unique<Roster<Layout>>();
  input = std::make_unique<Input>();
  Random::Seed(options.seed);
  SetWindowSize(options.windowSize);
  RegisterEngineTypes(resources->Types());
}

// NOLINTNEXTLINE(bugprone-exception-escape): callbacks are guarded, and the world follows no empty handle.
Engine::~Engine() {
  // Goes first, while every system still exists: a collider's `OnDestroy` reaches the contacts
  // through `Get`.
  world->Clear();
  current = nullptr;
}

Engine& Engine::Get() { return *current; }

void Engine::Step() {
  ++stepCount;
  RunPostedTasks();
  input->Dispatch();
  world->StartComponents();
  contacts->Advance();
  world->Update();
  world->Routines().ResumeTimed();
  animators->ForEach([](Animator& animator) { animator.Advance(); });
  world->LateUpdate();
  animators->ForEach([](Animator& animator) { animator.PoseIfFresh(); });
  Layout::RefreshAll();
  world->Routines().ResumeEndOfFrame();
  world->DestroyDoomed();
  // Makes `IsFrameWhole` false until the next step: for a scene entered in step 10, 10 > 10 fails
  // and 11 > 10 holds.
  if (scenes->Advance()) sceneEnteredIn = stepCount;
  // What the end of the step has opened or changed is laid out before it is drawn.
  Layout::RefreshAll();
}

void Engine::Draw() {
  if (IsFrameWhole() || !painter->HasPainted()) {
    painter->PaintFrame(world->Top());
  } else {
    painter->PaintAgain();
  }
}

void Engine::DrawAgain() {
  if (painter->HasPainted()) painter->PaintAgain();
}

void Engine::SetWindowSize(Vec2 size) { world->Top().SetSize(Screen::SizeFor(size)); }

void Engine::SetPaused(bool paused) {
  if (paused) input->CancelTouches();
  // A repeated notice ends here, so audio and components hear only of changes.
  if (std::exchange(isPaused, paused) == paused) return;
  devices.audio.SetPaused(paused);
  world->NotifyPause(paused);
}

void Engine::Quit() { world->NotifyQuit(); }

void Engine::Post(std::function<void()> task) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(task));
}

void Engine::PostNativeMessage(std::string object, std::string method, std::string argument) {
  // The receiver is looked up when the task runs, not when the message is posted.
  Post([object = std::move(object), method = std::move(method), argument = std::move(argument)] {
    if (SceneObject* receiver = SceneObject::Find(object)) receiver->Send(method, argument);
  });
}

void Engine::RunPostedTasks() {
  std::vector<std::function<void()>> tasks;
  {
    const std::scoped_lock lock(postedMutex);
    // Tasks run without the lock, so one may call `Post` itself; what it adds waits for the next
    // step.
    tasks.swap(posted);
  }
  for (const auto& task : tasks) {
    try {
      task();
    } catch (const std::exception& error) {
      Log::Error("a device message failed: {}", error.what());
    }
  }
}

}  // namespace oona
