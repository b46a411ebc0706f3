/*
 * At start the code draws the winning line, then builds the lines, the bridges and the markers at
 * the foot. A tap on a line's button arrives in GameStart, which traces the whole path into
 * movePoints before anything moves and hands the line it ends on to MovePlayer. That routine takes
 * the walker along the points over many frames, then reports the result. Starters and goals are
 * indexed by line, so lines must be created from left to right.
 */
#include "minigames/ladder/ladder_game.h"

#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

/// The share of the way to its next point that the walker goes in a step.
constexpr float kWalkRate = 0.15F;

}  // namespace

void LadderGame::Describe(Type<LadderGame>& type) {
  type.Field("prefLine", &LadderGame::prefLine).Required();
  type.Field("prefBridge", &LadderGame::prefBridge).Required();
  type.Field("goPlayer", &LadderGame::goPlayer).Required();
  type.Field("goGoals", &LadderGame::goGoals);
  type.Field("goPanel", &LadderGame::goPanel).Required();
  type.Field("lineEA", &LadderGame::lineEA);
  type.Field("bridgeMin", &LadderGame::bridgeMin);
  type.Field("bridgeMax", &LadderGame::bridgeMax);
}

void LadderGame::Validate(const Validator& check) const {
  check.State(goPlayer, "Good");
  check.State(goPlayer, "Bad");
  check.State(goPanel, "Start");
}

// Centres the lines on x = 0: three lines stand at -367, 0 and 367, two at -183.5 and 183.5.
float LadderGame::LineX(int line) const {
  return (static_cast<float>(line) - static_cast<float>(LineCount() - 1) / 2) * lineGap;
}

void LadderGame::SetGame() {
  goalIdx = Random::Range(0, LineCount());
  for (int line = 0; line < LineCount(); ++line) CreateLine(line);
  CreateBridges();
  PlaceGoals();
}

void LadderGame::CreateLine(int line) {
  SceneObject& object = prefLine->Instantiate(&Object());
  object.SetActive(true);
  object.SetAnchoredX(LineX(line));
  auto& setter = object.Require<LadderGameLineSetter>();
  setter.Init(line, line == goalIdx);
  starters.emplace_back(setter.GetStartPos());
  goals.emplace_back(setter.GetEndPos());
}

void LadderGame::CreateBridges() {
  const int gaps = LineCount() - 1;
  std::vector<LadderGameBridgeData> candidates;
  candidates.reserve(maxHeight * gaps);
  for (int cell = 0; cell < maxHeight * gaps; ++cell) candidates.push_back({cell % gaps, cell / gaps});
  const int total = Random::Range(bridgeMin, bridgeMax + 1);

  // The ladder opens with a bridge for each gap, on every other cell.
  const int start = Random::Range(0, 100) >= 50 ? 1 : 0;
  LadderGameBridgeData last;
  for (int k = 0; k < gaps; ++k) {
    last = candidates[start + 2 * k];
    CreateBridge(last);
  }
  // The bridges so far lie at or before `last`, so this drops the taken cells and the one to the
  // right of `last`, which would share a line with it.
  std::erase_if(candidates, [last](LadderGameBridgeData cell) {
    return cell.order < last.order || (cell.order == last.order && cell.line <= last.line + 1);
  });

  // The rest fall anywhere below, but never two on one line in one row.
  while (std::ssize(bridges) < total && !candidates.empty()) {
    const LadderGameBridgeData drawn = Random::Pick(candidates);
    CreateBridge(drawn);
    std::erase_if(candidates, [drawn](LadderGameBridgeData cell) {
      return cell.order == drawn.order && std::abs(cell.line - drawn.line) <= 1;
    });
  }
}

void LadderGame::CreateBridge(LadderGameBridgeData item) {
  SceneObject& object = prefBridge->Instantiate(&Object());
  object.SetActive(true);
  // Ten steps span the 11 rows, so a row lies 86 below the one before it: row 3 is 258 down.
  const float drop = orderHeight * static_cast<float>(item.order) / (maxHeight - 1);
  object.SetAnchoredPosition({LineX(item.line), prefBridge->AnchoredPosition().y - drop});
  bridges.emplace_back(object.Require<LadderGameBridgeSetter>())->Init(item);
}

void LadderGame::PlaceGoals() const {
  size_t nextDecoy = 1;
  for (int line = 0; line < LineCount(); ++line) {
    const size_t marker = line == goalIdx ? 0 : nextDecoy++;
    if (marker < goGoals.size()) goGoals[marker]->SetAnchoredX(LineX(line));
  }
}

void LadderGame::GameStart(int start_index) {
  DebugLog("----GameStart start_index = {}", start_index);
  // A second finger may have been resting on another button.
  if (!movePoints.empty()) return;
  Stage().ScreenBlock();

  const auto passBy = [this](Vec2 position) { movePoints.push_back(Object().ToWorld().Unapply(position)); };
  int line = start_index;
  passBy(starters.at(line)->Position());
  for (int order = 0; order < maxHeight; ++order) {
    // CreateBridges lets a line meet at most one bridge in a row, so the first match is enough.
    const auto met = std::ranges::find_if(bridges, [&](const auto& bridge) {
      return bridge->GetOrder() == order && (bridge->GetLine() == line || bridge->GetLine() + 1 == line);
    });
    if (met == bridges.end()) continue;
    const LadderGameBridgeSetter& bridge = **met;
    const bool isRightwards = bridge.GetLine() == line;
    passBy(isRightwards ? bridge.GetStartPos() : bridge.GetEndPos());
    passBy(isRightwards ? bridge.GetEndPos() : bridge.GetStartPos());
    line += isRightwards ? 1 : -1;
  }
  passBy(goals[line]->Position());

  goPlayer->SetPosition(starters[start_index]->Position());
  goPlayer->SetAsLastSibling();
  goPlayer->SetActive(true);
  StartRoutine(MovePlayer(line));
}

Routine LadderGame::MovePlayer(int last_line) {
  co_await Seconds(1);
  for (size_t next = 0; next < movePoints.size();) {
    co_await EndOfFrame();
    const Vec2 point = Object().ToWorld().Apply(movePoints[next]);
    // A step covers 15% of what is left, which would close in on the point without landing on it,
    // so the last unit is a snap. A stretch of 100 takes 29 steps.
    const Vec2 position = Lerp(goPlayer->Position(), point, kWalkRate);
    const bool isReached = glm::distance(position, point) < 1;
    goPlayer->SetPosition(isReached ? point : position);
    if (isReached) ++next;
  }
  DebugLog("GOAL!!!!!");
  const bool isGoal = last_line == goalIdx;
  ShowAndPlay(*goPlayer, isGoal ? "Good" : "Bad");
  Stage().CustomResult(isGoal);
  ShowAndPlay(*goPanel);
}

}  // namespace oona
