/*
 * Draws a stage's node from its save row and keeps its marks in turn. The first time the node is
 * in the view band, OnUpdate starts Load, which waits for the scene manager, reads the row, builds
 * the marks and ends in RefreshUI. Later calls to RefreshUI redraw the board, the marks and the
 * block against `Global::currentStageID`, so that value has to be set before they are made. Taps
 * on the board and on a mark both end in the scene manager.
 */
#include "meta/map/map_stage_setter.h"

#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/global.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_stage_mark_obj_item.h"

namespace oona {
namespace {

// How high the marks sit.
constexpr float kAboveBoard = 45;
constexpr float kAboveBlock = 101;
constexpr float kAboveOona = 220;

Sprite MapSprite(std::string_view name) { return Sprite::Load(fmt::format("Sprites/MapObj/{}", name)); }

std::string_view BoardOf(const Stages& row) {
  if (row.Usable != 0 && row.Win == 1) return "ClearBoard";
  if (row.Usable != 0 && row.Win == 0 && row.StageID == Global::currentStageID) return "PlayBoard";
  return "EmptyBoard";
}

}  // namespace

void MapStageSetter::Describe(Type<MapStageSetter>& type) {
  type.Field("boardObj", &MapStageSetter::boardObj).Required();
  type.Field("stageNumber", &MapStageSetter::stageNumber).Required();
  type.Field("blockObj", &MapStageSetter::blockObj).Required();
  type.Field("markObj", &MapStageSetter::markObj).Required();
  type.Field("markChangeTimeGap", &MapStageSetter::markChangeTimeGap);
  type.Method("ClickedStage", &MapStageSetter::ClickedStage);
  // The marks send this name to the node, as AddMark sets up, so a tap on a mark acts as a tap on
  // the stage.
  type.Method("ClickedMarkObj", &MapStageSetter::ClickedStage);
}

int MapStageSetter::StageID() const { return ParseInt(Object().Name()).value_or(0); }

// Also false while no row has been read, so a node that has not loaded reports no gift.
bool MapStageSetter::HasGift() const { return data && !IsNone(data->Gift); }

void MapStageSetter::ClickedStage() { MainSceneManager::Live().ClickedStageAction(StageID()); }

void MapStageSetter::OnStart() { stageNumber->text = Object().Name(); }

void MapStageSetter::OnUpdate() {
  const bool isInBand = MainSceneManager::Live().IsInViewBand(Object());
  // The flag is set on the first pass and not cleared here, so Load starts once however often the
  // node scrolls in and out.
  if (isInBand && !std::exchange(isTryLoad, true)) StartRoutine(Load());
  if (isInBand != boardObj->IsEnabled()) SetShown(isInBand);
}

void MapStageSetter::SetShown(bool isShown) {
  boardObj->SetEnabled(isShown);
  blockObj->SetEnabled(isShown);
  stageNumber->SetEnabled(isShown);
  markObj->SetActive(isShown && !marks.empty());
}

Routine MapStageSetter::Load() {
  while (!MainSceneManager::Live().IsInit()) co_await EndOfFrame();
  data = BoxManager::Instance().GetStages(StageID());
  if (!data) co_return;

  // Only a stage that is not yet won gets a block picture or marks.
  const bool isOpen = data->Win != 1;
  const bool isCovered = isOpen && !IsNone(data->ObjImg);
  if (isCovered) {
    blockObj->sprite = MapSprite(Trim(data->ObjImg));
    blockObj->SetNativeSize();
  }
  blockObj->Object().SetActive(isCovered);
  markObj->SetAnchoredY(isCovered ? kAboveBlock : kAboveBoard);

  if (isOpen && data->Ads == 1) AddMark("StageAds");
  if (isOpen && HasGift()) AddMark("StageGift");
  if (isOpen && !IsNone(data->Rescue)) AddMark("StageCat");
  if (isOpen && data->Bonus == 1) AddMark("StageBonus");
  RefreshUI(false);
}

void MapStageSetter::RefreshUI(bool isDataReload) {
  // Without a reload the row read earlier is drawn again, which is enough when only Oona's stage
  // has changed. The list of marks is not rebuilt in either case.
  if (isDataReload) data = BoxManager::Instance().GetStages(StageID());
  if (!data) return;

  boardObj->sprite = MapSprite(BoardOf(*data));
  RefreshMarks();
  const int oonaStage = Global::currentStageID;
  // With Oona on stage 5, the block goes from stages 1 to 4 whatever their `Ads`, and from stage 5
  // only if its `Ads` is 0.
  if (data->StageID < oonaStage || (data->StageID == oonaStage && data->Ads == 0)) blockObj->Object().SetActive(false);
}

void MapStageSetter::AddMark(std::string_view id) {
  const Ref<SceneObject> prefab = Utility::GetPrefabs_Main("MarkObj");
  auto& item = prefab->Instantiate(markObj).Require<MapStageMarkObjItem>();
  item.Init(id, &Object(), "ClickedMarkObj");
  // `Mark` keeps a view of the id and not a copy, so callers must pass text that outlives the
  // mark, such as the literals in Load.
  marks.push_back({id, item});
}

void MapStageSetter::RemoveMark(std::string_view id) {
  const auto mark = std::ranges::find(marks, id, &Mark::id);
  if (mark == marks.end()) return;
  mark->item->Object().Destroy();
  marks.erase(mark);
  // The old index could now lie past the end, and MarkChanger may be waiting to use it.
  markIdx = 0;
}

void MapStageSetter::RemoveAllMarks() {
  while (!marks.empty()) RemoveMark(marks.back().id);
}

void MapStageSetter::RefreshMarks() {
  if (marks.empty()) return;
  const bool isCurrent = data->StageID == Global::currentStageID;
  for (const Mark& mark : marks) {
    mark.item->SetFocus(isCurrent);
    // At a blocked stage Oona waits on the node before it.
    mark.item->Object().SetAnchoredY(isCurrent && data->Ads == 0 ? kAboveOona : 0);
  }
  if (MainSceneManager::Live().IsInViewBand(Object())) markObj->SetActive(true);
  CycleMarksIfSeveral();
}

void MapStageSetter::CycleMarksIfSeveral() {
  // Restarting keeps a single changer at work, as this is reached both on enable and on each
  // refresh of the marks.
  if (marks.size() > 1) Restart(coMarkChanger, MarkChanger());
}

Routine MapStageSetter::MarkChanger() {
  while (marks.size() > 1) {
    for (const Mark& mark : marks) mark.item->FadeOut();
    // This replaces the fade-out just requested for the same mark, since an item holds one pending
    // fade.
    marks[markIdx].item->FadeIn();
    co_await Seconds(markChangeTimeGap);
    // Marks may have been removed during the wait. If one of two was, the index is back at 0, goes
    // to 1, wraps to 0, and the loop ends.
    if (++markIdx >= marks.size()) markIdx = 0;
  }
  // The mark that is left may be one that was faded out, so it is shown again.
  if (!marks.empty()) marks.front().item->FadeIn();
}

}  // namespace oona
