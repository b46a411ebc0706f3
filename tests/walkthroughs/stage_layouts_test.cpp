// Stages whose look once misled a player: a thing shown where its cause was gone, or two things on top of each other.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/text.h"
#include "support/play_test.h"

namespace oona {
namespace {

float LensAlpha(std::string_view card) {
  const SceneObject* found = World::Get().Top().FindDescendant(card);
  if (found) found = found->FindDescendant("Lens");
  return found ? found->Require<Image>().color.a : -1;
}

TEST_F(PlayTest, TheCatShowsThroughTheMagnifierBeforeItGoesBack) {
  Play("game 73\n talk\n drag Magnifier Card2\n wait 0.3");
  EXPECT_TRUE(SeeOne("Magnifier").rect.Contains(SeeOne("Card2").rect.Center()));
  EXPECT_FLOAT_EQ(LensAlpha("Card2"), 1);
  EXPECT_FLOAT_EQ(LensAlpha("Card1"), 0);

  Play("wait 1.5");
  EXPECT_TRUE(SeeOne("Magnifier").rect.Contains(SeeOne("MagnifierHome").rect.Center()));
  Play("tap Card1\n fails IsThisCat");
}

// A player holds a magnifier up to look: the card under it shows what it hides while the glass is held.
TEST_F(PlayTest, TheMagnifierShowsTheCatOfTheCardItIsHeldOver) {
  Play("game 73\n talk\n down 0 Magnifier\n move 0 @0,0\n move 0 Card3\n wait 0.3");
  EXPECT_FLOAT_EQ(LensAlpha("Card3"), 1);
  EXPECT_FLOAT_EQ(LensAlpha("Card1"), 0);
  Play("move 0 Card1\n wait 0.3");
  EXPECT_FLOAT_EQ(LensAlpha("Card1"), 1);
  EXPECT_FLOAT_EQ(LensAlpha("Card3"), 0);
  Play("move 0 Lamp\n wait 0.3");
  EXPECT_FLOAT_EQ(LensAlpha("Card1"), 0);
  Play("up 0\n wait 1.5\n tap Card4\n fails IsThisCat");
}

// What is not the answer still answers a tap with a move.
TEST_F(PlayTest, TheHatAndTheLampMoveWhenTapped) {
  Play("game 73\n talk");
  const Rect hat = SeeOne("Hat").rect;
  const Rect bulb = SeeOne("Lamp/Bulb").rect;
  Play("tap Hat\n wait 0.28");
  EXPECT_GT(SeeOne("Hat").rect.Center().y, hat.Center().y + 60);
  Play("wait 1\n tap Lamp\n wait 0.12");
  EXPECT_GT(SeeOne("Lamp/Bulb").rect.Size().x, bulb.Size().x * 1.2F);
  Play("until active HintPop");
}

// The trail of footprints is the stage's clue: which way the toes point must be plain on a phone, and
// the trail must end at the button it leads to.
TEST_F(PlayTest, TheFootprintsAreLargeEnoughToReadAndLeadToTheButton) {
  Play("game 73\n talk");
  std::vector<Rect> prints;
  for (const Seen& seen : SeeAll()) {
    if (seen.sprite && seen.sprite->ends_with("73/Prints")) prints.push_back(seen.rect);
  }
  ASSERT_EQ(prints.size(), 5U);
  for (const Rect& print : prints) EXPECT_GT(std::min(print.Size().x, print.Size().y), 170) << print.min.x;
  const Rect button = SeeOne("BtnMission").rect;
  EXPECT_LT(glm::distance(prints.back().Center(), button.Center()), button.Size().x * 1.5F);
}

// What is held up to a face is drawn behind it, so that the face's answer shows: the cat's in 46, the
// crying baby's in 38.
TEST_F(PlayTest, WhatIsHeldUpToAFaceLeavesItInSight) {
  const struct {
    int game;
    const char* held;
    const char* onto;
    const char* face;
    const char* after;
  } cases[] = {{46, "Candle2", "Cat", "Cat", ""}, {38, "Imp", "BabyArea", "Baby", "expect sprite Baby/Cry on Baby"}};
  for (const auto& [game, held, onto, face, after] : cases) {
    Play("game {}\n talk\n down 0 {}\n move 0 {}\n wait 0.5\n {}", game, held, onto, after);
    const auto all = SeeAll();
    const auto drawn = [&](std::string_view name) {
      return std::ranges::find_if(all, [&](const Seen& seen) { return seen.IsCalled(name); }) - all.begin();
    };
    EXPECT_LT(drawn(held), drawn(face)) << game;
    EXPECT_TRUE(SeeOne(held).rect.Overlaps(SeeOne(face).rect)) << game;
    Play("up 0");
  }
}

// The signpost is the only sign that the stage goes on to the side: a tap must answer, and show that page
// long enough to be seen.
TEST_F(PlayTest, ATappedSignpostPointsTheWayAndShowsTheStationForAMoment) {
  Play("game 27\n talk\n log");
  const float arrow = SeeOne("Sign/Body").rect.Center().x;
  Play("tap Sign\n wait 0.12\n expect event sound \"10. move\"");
  EXPECT_GT(SeeOne("Sign/Body").rect.Center().x, arrow + 20);

  Play("wait 0.9");
  EXPECT_LT(SeeOne("Firefighter").rect.Center().x, 1440);
  Play("wait 2");
  EXPECT_GT(SeeOne("Firefighter").rect.min.x, 1440);
  EXPECT_NEAR(SeeOne("Sign/Body").rect.Center().x, arrow, 1);
}

TEST_F(PlayTest, TheCheeringFirefighterStandsClearOfTheSignpost) {
  Play("game 27\n talk\n drag Sign Sign-600,0\n wait 1.5\n drag ItemFan-432,0 Firefighter");
  Play("until sprite Firefighter/Cheer on Crew within 6");
  EXPECT_FALSE(SeeOne("Crew").rect.Overlaps(SeeOne("Sign").rect));
}

TEST_F(PlayTest, TheGuardWhoFindsTheCatStandsClearOfBothSignposts) {
  Play("game 75\n talk\n drag Cat Bush\n wait 2");
  for (const char* sign : {"LeftSign/Body", "RightSign/Body"}) {
    EXPECT_FALSE(SeeOne("FindGuard/Body").rect.Overlaps(SeeOne(sign).rect)) << sign;
  }
  Play("fails SorryHide\n retry\n drag Cat Box\n wait 2");
  for (const char* sign : {"LeftSign/Body", "RightSign/Body"}) {
    EXPECT_FALSE(SeeOne("FindGuard2/Body").rect.Overlaps(SeeOne(sign).rect)) << sign;
  }
  Play("fails IWasFound");
}

TEST_F(PlayTest, ATappedCloudPuffsUpAndStaysWhereItIs) {
  Play("game 23\n talk");
  const Rect resting = SeeOne("Cloud1").rect;
  Play("tap Cloud1\n wait 0.03");
  EXPECT_GT(SeeOne("Cloud1").rect.Size().x, resting.Size().x * 1.05F);
  Play("wait 0.5");
  EXPECT_NEAR(SeeOne("Cloud1").rect.Center().x, resting.Center().x, 1);
}

TEST_F(PlayTest, TheBlindCordHangsWellClearOfOonasHead) {
  Play("game 29\n talk");
  for (const char* cord : {"BlindUp", "BlindDown"}) {
    EXPECT_GT(SeeOne(cord).rect.min.y, SeeOne("Oona").rect.max.y + 100) << cord;
    Play("tap {}\n wait 0.6", cord);
  }
}

TEST_F(PlayTest, TheSnowmansShadowGoesWhereHeGoes) {
  Play("game 11\n talk");
  const Rect stood = SeeOne("Snowman").rect;
  const Vec2 feet{stood.Center().x, stood.min.y};
  const auto shadowAt = [](Vec2 point) {
    return std::ranges::any_of(SeeAll(), [&](const Seen& seen) {
      return seen.sprite && seen.sprite->ends_with("Effects/Shadow") && seen.rect.Contains(point);
    });
  };
  ASSERT_TRUE(shadowAt(feet));
  Play("drag Snowman Hole2\n wait 0.5");
  EXPECT_FALSE(shadowAt(feet));
  const Rect now = SeeOne("Snowman").rect;
  EXPECT_TRUE(shadowAt({now.Center().x, now.min.y}));
}

TEST_F(PlayTest, ATapLiftsTheFeatherThatTicklesTheImp) {
  Play("game 30\n talk\n wait 0.5");
  const float rest = SeeOne("Feather").rect.Center().y;
  Play("tap Feather\n wait 0.25");
  EXPECT_GT(SeeOne("Feather").rect.Center().y, rest + 60);
  Play("wait 1\n drag Feather Imp\n until active Clover_1");
}

TEST_F(PlayTest, ThePuppetsNoseVisiblyGrowsWhileHeFibs) {
  Play("game 62\n talk\n wait 0.5");
  const float tip = SeeOne("Tip").rect.max.x;
  Play("tap Puppet\n wait 0.8");
  EXPECT_GT(SeeOne("Tip").rect.max.x, tip + 100);
  Play("wait 1.5");
  EXPECT_NEAR(SeeOne("Tip").rect.max.x, tip, 1);
}

// What a player must see of a stage: someone in it, what they say or think, and words. Each is a few
// hundred points where it is drawn: the ink of its text, the opaque part of its picture, less what a mask
// cuts away.
struct Shown {
  std::string path;
  std::vector<Vec2> ink;
  bool isImp = false;
};

bool IsBubble(std::string_view sprite) {
  return sprite.ends_with("Effects/SpeechBubble") || sprite.ends_with("Effects/ThoughtBubble") ||
         sprite.ends_with("/Speech");
}

bool IsSomeone(std::string_view sprite) {
  return sprite.find("Sprites/Cast/") != std::string_view::npos ||
         sprite.find("Sprites/Cats/") != std::string_view::npos;
}

/// Where in its object's own rectangle a label's lines are.
Rect InkOf(const Text& label) {
  const Rect rect = label.Object().LocalRect();
  const Vec2 size = label.Layout().size;
  const int place = static_cast<int>(label.align);
  const Vec2 before = (rect.Size() - size) * Vec2(place % 3, place / 3) / 2.0F;
  const float top = rect.max.y - before.y;
  return {{rect.min.x + before.x, top - size.y}, {rect.min.x + before.x + size.x, top}};
}

/// Where in its object's own rectangle a picture is drawn, as `fit` places it.
Rect FrameOf(const Image& image) {
  const Rect rect = image.Object().LocalRect();
  if (image.fit == Fit::Stretch) return rect;
  const Vec2 scale = rect.Size() / image.sprite.NativeSize();
  const float factor = image.fit == Fit::Cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y);
  const Vec2 half = image.sprite.NativeSize() * factor / 2.0F;
  return {rect.Center() - half, rect.Center() + half};
}

std::vector<Vec2> InkPoints(const SceneObject& object, const std::optional<Rect>& within) {
  constexpr int kSteps = 24;
  const Graphic* graphic = object.ui.graphic;
  const auto* label = dynamic_cast<const Text*>(graphic);
  const auto* image = dynamic_cast<const Image*>(graphic);
  const Rect area = label ? InkOf(*label) : FrameOf(*image);
  std::vector<Vec2> ink;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Vec2 share{(i + 0.5F) / kSteps, (j + 0.5F) / kSteps};
      if (image && Engine::Get().GetPainter().Pictures().AlphaAt(*image->sprite.Get(), share) < 0.5F) continue;
      const Vec2 point = object.ToWorld().Apply(area.min + share * area.Size());
      if (!within || within->Contains(point)) ink.push_back(point);
    }
  }
  return ink;
}

void CollectShown(const SceneObject& object, const std::string& path, float alpha, std::optional<Rect> within,
                  std::vector<Shown>& all) {
  if (!object.IsActive() || object.IsDoomed()) return;
  if (const CanvasGroup* group = object.ui.group; group && group->IsEnabled()) alpha *= group->alpha;
  if (alpha < 0.3F) return;
  if (const Graphic* graphic = object.ui.graphic; graphic && graphic->IsEnabled() && graphic->color.a * alpha >= 0.3F) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    const auto* image = dynamic_cast<const Image*>(graphic);
    const bool words = label && label->text.find_first_not_of(" \n") != std::string::npos;
    const bool picture = image && image->sprite && (IsBubble(image->sprite.Path()) || IsSomeone(image->sprite.Path()));
    if (words || picture) {
      std::vector<Vec2> ink = InkPoints(object, within);
      const bool isImp = picture && image->sprite.Path().find("Sprites/Cast/Imp/") != std::string_view::npos;
      if (!ink.empty()) all.push_back({path, std::move(ink), isImp});
    }
  }
  if (const Mask* mask = object.ui.mask; mask && mask->IsEnabled()) within = object.WorldBounds();
  for (const SceneObject* child : object.Children()) {
    CollectShown(*child, path + '/' + child->Name(), alpha, within, all);
  }
}

/// What the stage shows below its banner.
std::vector<Shown> ShownOnStage() {
  std::vector<Shown> all;
  const SceneObject* parent = World::Get().Top().FindDescendant("GameParent");
  if (!parent) return all;
  for (const SceneObject* child : parent->Children()) {
    if (child->Name() != "StageTitle") CollectShown(*child, child->Name(), 1, std::nullopt, all);
  }
  return all;
}

class StageOpening : public PlayTest, public ::testing::WithParamInterface<int> {};

// While the opening talk is read, its goal lines lie over the top of the stage. What a player must see there
// (someone in the stage, what they say or think, words) lies clear of them but for a sliver, at every shape of
// the screen, over the whole talk. The imp is left out while he speaks it: the talk shows him itself.
TEST_P(StageOpening, ShowsWhatThePlayerMustSeeClearOfTheGoalLines) {
  for (const char* shape : {"540x960", "540x720", "540x1260"}) {
    Play("resize {}\n game {}\n wait 0.5", shape, GetParam());
    const Rect bubble = SeeOne("QuizPop/Panel/Bubble").rect;
    // The most of each that the goal lines hid at once.
    std::map<std::string, float> hidden;
    std::set<std::string> imps;
    bool impSpoke = false;
    // Page by page, a while on each, until the popup begins to close.
    for (int look = 0; look < 80 && !SeeAll("QuizPop").empty() && SeeOne("QuizPop/Panel/Bubble").rect == bubble;
         ++look) {
      const auto goals = SeeAll("QuizPop/Challenges/Challenge");
      ASSERT_FALSE(goals.empty());
      for (const Seen& portrait : SeeAll("Speakers/Portrait")) {
        impSpoke |= portrait.sprite && portrait.sprite->find("Talk/Imp") != std::string::npos;
      }
      for (const Shown& shown : ShownOnStage()) {
        const auto under = std::ranges::count_if(shown.ink, [&](Vec2 point) {
          return std::ranges::any_of(goals, [&](const Seen& goal) { return goal.rect.Contains(point); });
        });
        if (under == 0) continue;
        if (shown.isImp) imps.insert(shown.path);
        float& most = hidden[shown.path];
        most = std::max(most, static_cast<float>(under) / static_cast<float>(shown.ink.size()));
      }
      Play(look % 8 == 7 ? "tap NextPage\n wait 0.3" : "wait 0.3");
    }
    std::erase_if(hidden,
                  [&](const auto& seen) { return seen.second <= 0.1F || (impSpoke && imps.contains(seen.first)); });
    EXPECT_THAT(hidden, ::testing::IsEmpty()) << shape;
  }
}

INSTANTIATE_TEST_SUITE_P(Each, StageOpening, ::testing::Range(1, 80), ::testing::PrintToStringParamName());

// The object lies between the screen's left and right edges in the tallest, the usual and the widest shape.
void ExpectWithinTheScreenAtEveryShape(PlayTest& test, const char* name) {
  struct Shape {
    const char* size;
    float width;
  };
  for (const Shape shape : {Shape{"540x960", 1440}, Shape{"540x720", 1920}, Shape{"540x1260", 1440}}) {
    test.Play("resize {}\n wait 0.02", shape.size);
    const Rect rect = SeeOne(name).rect;
    EXPECT_GE(rect.min.x, 0) << name << " at " << shape.size;
    EXPECT_LE(rect.max.x, shape.width) << name << " at " << shape.size;
  }
}

TEST_F(PlayTest, OonaEndsOnTheFarCliffWithinTheScreenAtEveryShape) {
  Play("game 74\n talk\n drag Umbrella Oona\n wait 2.5\n drag Bird @100,550\n wait 2.7");
  ExpectWithinTheScreenAtEveryShape(*this, "Default2/Oona");
  Play("clears");
}

TEST_F(PlayTest, TheLiftedClocheStaysWholeWithinTheScreenAtEveryShape) {
  Play("game 18\n talk\n drag Jelly7 Plate1\n drag Plate1 Plate2\n drag Plate2 Plate3\n wait 0.6");
  ExpectWithinTheScreenAtEveryShape(*this, "Cloche");
  Play("clears");
}

}  // namespace
}  // namespace oona
