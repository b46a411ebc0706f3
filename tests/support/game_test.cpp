/*
 * Starts the hub, changes scenes and reads popups, texts and analytics for tests of the whole
 * game. Boot and EnterScene wait through StepUntil, so a start-up or scene change that never ends
 * throws instead of hanging.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/tov_scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "playtest/view.h"

namespace oona {

void ColdGameTest::Boot() {
  SceneObject::Create("Popups", &SceneObject::Create("Canvas"));
  Hub().Init(nullptr, "");
  StepUntil([] { return Hub().IsLoaded(); });
  Step();
  TakeAnalytics();
}

void ColdGameTest::EnterScene(Scene scene) {
  // Goes away with the old scene, and so tells that the change is done even when the same scene is
  // entered again.
  const Ref<SceneObject> partOfOldScene = SceneObject::Create("Marker");
  Global::scene = scene;
  Tov_SceneManager::Instance().LoadScene(scene, true);
  StepUntil([&] { return !partOfOldScene; });
}

void ColdGameTest::StepUntil(const std::function<bool()>& condition, float seconds) const {
  // Tests the condition before each step and once after the last, so one that already holds costs
  // no step.
  for (int stepsLeft = Time::StepsFor(seconds); !condition(); --stepsLeft) {
    if (stepsLeft == 0) throw std::runtime_error("waited in vain");
    Step();
  }
}

void ColdGameTest::Press(Spot spot) const {
  Tap(spot);
  Wait(1.3F);
}

void ColdGameTest::ChangeSave(std::string_view sql) const {
  const SqlResult result = SqlConnection(SaveFile(), SqlConnection::Mode::ReadWrite).Run(sql);
  if (!result) throw std::runtime_error(result.error);
}

std::string ColdGameTest::TextOf(const SceneObject& object) { return object.Require<Text>().text; }

std::vector<std::string> ColdGameTest::OpenPopups() {
  std::vector<std::string> names;
  // Needs its namespace, or the call would find this member and recurse.
  for (const SceneObject* popup : playtest::OpenPopups()) names.push_back(popup->Name());
  return names;
}

int ColdGameTest::CountOf(std::string_view name) {
  int count = 0;
  World::Get().Top().Walk([&](const SceneObject& object) {
    if (object.IsActive() && object.Name() == name) ++count;
    // Leaves out what lies under an inactive object, even if it is active itself.
    return object.IsActive();
  });
  return count;
}

std::vector<std::string> ColdGameTest::TakeAnalytics() const {
  std::vector<std::string> events;
  for (const Journal::Entry& entry : host->journal.Take()) {
    // Take empties the journal, so errors go back in for the check at shutdown.
    if (entry.kind == "error") host->journal.Add(entry);
    if (entry.kind != "analytics") continue;
    std::vector<std::string> values(entry.details.size());
    std::ranges::transform(entry.details, values.begin(), [](const auto& detail) { return detail.second; });
    events.push_back(values.empty() ? entry.name : fmt::format("{}({})", entry.name, fmt::join(values, ", ")));
  }
  return events;
}

}  // namespace oona
