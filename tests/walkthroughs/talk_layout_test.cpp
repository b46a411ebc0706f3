// How a stage's opening talk lies over the stage: what a first player saw through its dim, and where a
// tap too many went.
#include <algorithm>
#include <optional>
#include <vector>

#include "support/play_test.h"

namespace oona {
namespace {

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min, b.min);
  const Vec2 high = glm::min(a.max, b.max);
  return std::max(0.F, high.x - low.x) * std::max(0.F, high.y - low.y);
}

bool InStage(const Seen& seen) { return seen.path.find("/GameParent/") != std::string::npos; }

std::optional<Seen> TalkOona() {
  for (const Seen& seen : SeeAll("Speakers/Portrait")) {
    if (seen.sprite && seen.sprite->find("Talk/Oona") != std::string::npos) return seen;
  }
  return std::nullopt;
}

// The talk's Oona stands beside the stage's own, not over her: one dimmed behind the other showed a second
// head and arm. False while she does not speak.
bool CheckTheTalksOona() {
  const auto portrait = TalkOona();
  if (!portrait) return false;
  for (const Seen& stage : SeeAll()) {
    if (!InStage(stage) || !stage.sprite || stage.sprite->find("Cast/Oona/") == std::string::npos) continue;
    const Rect& body = stage.rect;
    const Vec2 size = body.Size();
    EXPECT_LT(OverlapArea(body, portrait->rect), size.x * size.y / 3) << stage.path;
    // Her head, the upper part of her picture, neither behind the talk's Oona nor just above her.
    const Vec2 head{body.Center().x, body.max.y - size.y * 0.2F};
    const Rect column{{portrait->rect.min.x + 60, portrait->rect.min.y},
                      {portrait->rect.max.x - 60, portrait->rect.max.y + 250}};
    EXPECT_FALSE(column.Contains(head)) << stage.path;
  }
  return true;
}

// What would answer a touch at `point` once the talk is gone: anything that takes input there but the
// stage's backdrop, which spans the screen.
std::vector<std::string> TakersAt(Vec2 point) {
  std::vector<std::string> takers;
  for (const Seen& seen : SeeAll()) {
    if (seen.takesInput && seen.rect.Contains(point) && seen.rect.Size().x < 1400) takers.push_back(seen.path);
  }
  return takers;
}

class StageTalk : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageTalk, ItsOonaStandsClearOfTheStagesOonaAndItsArrowOverNothing) {
  Play("game {}\n wait 0.5", GetParam());
  const Vec2 arrow = SeeOne("NextPage").rect.Center();
  const Rect bubble = SeeOne("QuizPop/Panel/Bubble").rect;
  bool oonaSpoke = false;
  // Page by page, until the popup begins to close.
  while (!SeeAll("QuizPop").empty() && SeeOne("QuizPop/Panel/Bubble").rect == bubble) {
    oonaSpoke |= CheckTheTalksOona();
    Play("tap NextPage\n wait 0.6");
  }
  EXPECT_TRUE(oonaSpoke);

  // The tap too many, where the arrow was.
  Play("until no active QuizPop\n wait 0.5");
  EXPECT_THAT(TakersAt(arrow), ::testing::IsEmpty());
  Play("tap {},{}\n wait 0.5", arrow.x, arrow.y);
  EXPECT_EQ(playtest::TopPopup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Each, StageTalk, ::testing::Range(1, 80), ::testing::PrintToStringParamName());

// What a stage says from its first frame is read while the opening talk is up, so it lies clear of the goal
// lines that the talk lays over the top of the stage, at every shape of the screen.
TEST_F(PlayTest, TheCallersWordsLieClearOfTheOpeningsGoalLines) {
  for (const char* shape : {"540x960", "540x720", "540x1260"}) {
    Play("resize {}\n game 66\n wait 1\n expect active QuizPop", shape);
    const Rect call = SeeOne("Caller/Call").rect;
    const auto goals = SeeAll("QuizPop/Challenges/Challenge");
    ASSERT_FALSE(goals.empty());
    for (const Seen& goal : goals) EXPECT_FALSE(goal.rect.Overlaps(call)) << shape;
  }
}

// After a clear she has walked on, past the guard, and must stand clear of the talk that follows.
TEST_F(PlayTest, TheClearTalksOonaStandsClearOfTheStagesOona) {
  Play("game 70\n talk\n drag Mask OonaPoster\n tap Oona\n until active ClearTalkPop within 6\n wait 0.5");
  bool oonaSpoke = false;
  for (int page = 0; page < 3 && !SeeAll("ClearTalkPop").empty(); ++page) {
    oonaSpoke |= CheckTheTalksOona();
    Play("tap NextPage\n wait 0.6");
  }
  EXPECT_TRUE(oonaSpoke);
}

}  // namespace
}  // namespace oona
