/*
 * Records what happens to components as text in one static trace, so a test can compare the order
 * of callbacks across objects. The callbacks go through Note, which appends an entry and then runs
 * the hook waiting for it, if there is one. Trace and hooks outlive a test, so the fixture empties
 * them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace oona {

/// Writes down every callback and message as "Object.what", and runs a test's hook for it.
class Probe final : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    type.Field("partner", &Probe::partner);
    type.Field("others", &Probe::others);
    type.Field("amount", &Probe::amount);
    type.Method("Note", &Probe::Note);
    type.Method("Count", &Probe::Count);
    type.Method("Ping", &Probe::Ping);
  }

  void Note(const std::string& what) {
    // An object named "Cat" that starts gives "Cat.start", which is also the key of its hook.
    const std::string entry = Object().Name() + "." + what;
    trace.push_back(entry);
    // The hook leaves the map before it runs, so it may cause the same entry again without calling
    // itself.
    if (const auto hook = hooks.extract(entry)) hook.mapped()();
  }

  static inline std::vector<std::string> trace;
  /// Each runs once, when its entry is noted.
  static inline std::map<std::string, std::function<void()>> hooks;

  Ref<SceneObject> partner;
  std::vector<Ref<Probe>> others;
  float amount = 0;
  bool notesUpdates = false;

 private:
  void Count(int number) { Note(std::to_string(number)); }
  void Ping() { Note("ping"); }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    if (notesUpdates) Note("update");
  }
  void OnLateUpdate() override {
    if (notesUpdates) Note("late");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public EngineTest {
 protected:
  using Trace = std::vector<std::string>;

  ProbeTest() {
    Register<Probe>();
    Probe::trace.clear();
  }
  // This runs before the base destructor, so an entry noted during the base's teardown finds no
  // hook.
  ~ProbeTest() override { Probe::hooks.clear(); }

  static Trace Take() { return std::exchange(Probe::trace, {}); }

  /// Spawns a template and lets it start, unnoted.
  SceneObject& SpawnStarted(const std::string& yaml) {
    SceneObject& object = Spawn(yaml);
    Step();
    Take();
    return object;
  }
};

}  // namespace oona
