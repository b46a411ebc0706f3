#pragma once

#include <string>
#include <vector>

#include "blocks/wiring.h"
#include "engine/resources/sprite.h"

namespace oona {

/// Lets a puff out somewhere between two markers whenever a clip asks for one.
class SmokeMaker final : public Component {
 public:
  static void Describe(Type<SmokeMaker>& type);

  void CreateSmoke();

 private:
  void Validate(const Validator& check) const override;

  /// The templates to draw from.
  Objects smokes;
  Ref<SceneObject> topLeft;
  Ref<SceneObject> botRight;
};

/// One puff from a grill. Its clip lifts it and ends with `Destroy`; the sideways drift is its own.
class MeatSmokeItem final : public Component {
 public:
  static constexpr int kLooks = 2;

  static void Describe(Type<MeatSmokeItem>& type);

  void Init(int img_type);

 private:
  void Validate(const Validator& check) const override;
  void OnUpdate() override;
  void Destroy() { Object().Destroy(); }

  std::vector<Sprite> images;
  std::vector<Vec2> imageSizes;
  float forceX = 0;
  float speed = 20;
};

/// The smoke of a grill.
class MeatSmokeSetter final : public Component {
 public:
  static void Describe(Type<MeatSmokeSetter>& type);

  /// "0" is no smoke, "1" thin and "2" thick. Any other type smokes at the last rate.
  void SetSmoke(const std::string& type);

 private:
  void OnEnable() override { Restart(coGen, Generate()); }
  Routine Generate();

  Ref<MeatSmokeItem> prefMeatSmoke;
  RoutineHandle coGen;
  std::string genType = "0";
  /// Both in ticks of the generator, as sums of tenths of a second would drift.
  int genGap = 10;
  int genTime = 0;
};

}  // namespace oona
