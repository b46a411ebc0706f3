#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/save_records.h"
#include "engine/scene/component.h"

namespace oona {

class Image;
class MapStageMarkObjItem;
class Text;

/// A stage's node on the map, on an object named by the stage's id. It reads the save when it first
/// comes near the screen, and draws only there.
class MapStageSetter final : public Component {
 public:
  static void Describe(Type<MapStageSetter>& type);

  /// None until the node has loaded.
  const std::optional<Stages>& GetStageData() const { return data; }
  bool HasGift() const;

  void RefreshUI(bool isDataReload);
  void RemoveAds() { RemoveMark("StageAds"); }
  void RemoveGift() { RemoveMark("StageGift"); }
  void RemoveAllMarks();

 private:
  struct Mark {
    std::string_view id;
    Ref<MapStageMarkObjItem> item;
  };

  void OnEnable() override { CycleMarksIfSeveral(); }
  void OnStart() override;
  void OnUpdate() override;

  int StageID() const;
  void ClickedStage();

  Routine Load();
  void SetShown(bool isShown);

  void AddMark(std::string_view id);
  void RemoveMark(std::string_view id);
  void RefreshMarks();
  void CycleMarksIfSeveral();
  Routine MarkChanger();

  Ref<Image> boardObj;
  Ref<Text> stageNumber;
  Ref<Image> blockObj;
  Ref<SceneObject> markObj;
  float markChangeTimeGap = 1.6F;

  std::optional<Stages> data;
  bool isTryLoad = false;
  std::vector<Mark> marks;
  size_t markIdx = 0;
  RoutineHandle coMarkChanger;
};

}  // namespace oona
