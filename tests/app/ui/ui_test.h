#pragma once

#include "engine/scene/message.h"
#include "support/engine_test.h"

namespace oona {

/// Writes down what it is sent.
class Answers final : public Component {
 public:
  static void Describe(Type<Answers>& type) {
    type.Method("Yes", &Answers::Yes);
    type.Method("No", &Answers::No);
    type.Method("Switched", &Answers::Switched);
  }

  std::vector<std::string> heard;

 private:
  void Yes() { heard.emplace_back("Yes"); }
  void No() { heard.emplace_back("No"); }
  void Switched(bool on) { heard.emplace_back(on ? "on" : "off"); }
};

/// The interface texts, and a requester whose answers a test can read.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Register<Answers>();
    Prefab("[DB Manager]")->Instantiate();
    requester = &Spawn("{name: Requester, Answers: {}}");
  }

  static Ref<SceneObject> Prefab(const std::string& name) { return Resources::Get().LoadTemplate("Prefabs/" + name); }

  /// What the requester has been sent since the last call.
  std::vector<std::string> Heard() const { return std::exchange(requester->Require<Answers>().heard, {}); }

  Ref<SceneObject> requester;
};

}  // namespace oona
