/*
 * Checks the static helpers of Utility for canvas size, child lists, text and enum conversion, and
 * bitmap scaling. The tests are independent of one another and compare results with small values
 * that can be worked out by hand.
 */
#include "app/utility.h"

#include "data/global.h"
#include "engine/core/bitmap.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using UtilityTest = EngineTest;

// The smaller stretch is held at 1440 by 2560. A 600 by 800 window is wider, so the width becomes
// 2560 * 600 / 800 = 1920; a 500 by 1000 window is taller, so the height becomes 1440 * 1000 / 500
// = 2880.
TEST_F(UtilityTest, TheCanvasStretchesAlongOneAxis) {
  const std::vector<std::pair<Vec2, Vec2>> cases{
      {{540, 960}, {1440, 2560}}, {{600, 800}, {1920, 2560}}, {{500, 1000}, {1440, 2880}}};
  for (const auto& [window, stretched] : cases) {
    host->GetEngine().SetWindowSize(window);
    Utility::InitStrechSizes();
    EXPECT_FLOAT_EQ(Utility::tweenW, stretched.x);
    EXPECT_FLOAT_EQ(Utility::tweenH, stretched.y);
  }
}

TEST_F(UtilityTest, ClearingAListKeepsItsItemTemplate) {
  SceneObject& list = Spawn("children: [{name: Item, active: false}, {name: Item}, {name: Item}]");
  EXPECT_EQ(Utility::FindSceneObjects(list, "Item").size(), 3U);
  // The inactive child serves as the template and survives; the two active ones are gone after the
  // next frame.
  Utility::ClearActiveChilds(list);
  Step();
  ASSERT_EQ(list.Children().size(), 1U);
  EXPECT_FALSE(list.Children()[0]->IsActive());
}

TEST_F(UtilityTest, ReadsAndWritesTexts) {
  EXPECT_EQ(Utility::ReturnDate(""), DateTime(1900, 1, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("DateTime empty error!!"));
  EXPECT_EQ(Utility::ReturnTimeString(3723), "01:02:03");
  // Parts compare as numbers: 9 is below 10, though as text "1.9" would sort after "1.10".
  EXPECT_EQ(Utility::CompareVersion("1.9", "1.10"), -1);
  EXPECT_EQ(Utility::CompareVersion("1.2.7", "1.2"), 0);
  EXPECT_EQ(Utility::CompareVersion("1.x.1", "1.2.0"), 0);
  EXPECT_TRUE(Utility::IsExistJongseong(U'밥', true));
  EXPECT_FALSE(Utility::IsExistJongseong(U'나', true));
  EXPECT_EQ(Utility::ToEnum<Scene>("hOME"), Scene::Home);
  EXPECT_EQ(Utility::ToEnum("Attic", Scene::None), Scene::None);
}

TEST_F(UtilityTest, ResizesWithEachFilter) {
  using enum Utility::ImageFilterMode;
  Bitmap source({4, 1});
  source.At(2, 0).r = 200;
  // Reducing four pixels to one puts the sample centre between pixels 1 and 2. Nearest takes pixel
  // 2, bilinear gives (0 + 200) / 2 = 100, and the average is 200 / 4 = 50.
  EXPECT_EQ(Utility::ResizeTexture(source, 1, 1, Nearest).At(0, 0).r, 200);
  EXPECT_EQ(Utility::ResizeTexture(source, 1, 1, Biliner).At(0, 0).r, 100);
  EXPECT_EQ(Utility::ResizeTexture(source, 1, 1, Average).At(0, 0).r, 50);
}

}  // namespace
}  // namespace oona
