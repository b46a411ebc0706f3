#pragma once

#include <optional>
#include <string>

#include "data/content_records.h"
#include "data/save_records.h"
#include "engine/scene/component.h"

namespace oona {

class Animator;
class Image;

/// The cat that its object is named after. At home it acts out one of its learned poses, drawn once a
/// visit, for as long as it is in view; as a thumbnail it shows a given pose.
class HomeCatSetter final : public Component {
 public:
  static void Describe(Type<HomeCatSetter>& type);

  /// Makes it a still of the pose, in the middle of its parent, that plays once when tapped.
  void InitThumb(const CatIdleData& idle);
  /// Its row of the save, as it was when the visit began.
  const std::optional<NewCats>& GetCatIdleData() const { return data; }

 private:
  void Validate(const Validator& check) const override;
  void OnCreate() override;
  void OnUpdate() override;

  void Load();
  void TakePose(const CatIdleData& idle);
  void SetShown(bool isShown) const;
  /// The state "" stops the animator.
  void Enter(const std::string& state);

  void ClickedCat();
  void AniSound() {}
  Routine DelayInitThumb();
  Routine PlayThumb();
  Routine RestOnFirstFrame();

  /// The cat with its shadow and toys. It is shown together with `myImage`, which takes the taps.
  Ref<SceneObject> figure;
  Ref<Image> myImage;
  Ref<Animator> animator;

  bool isLoaded = false;
  std::string aniState;
  std::string idleCode = "Action";
  std::optional<NewCats> data;
  bool isThumbMode = false;
  RoutineHandle coThumb;
};

}  // namespace oona
