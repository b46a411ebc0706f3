// No frame that the game shows is half made: a scene is not drawn before its pictures are in place, and a popup is
// laid out before the frame that first draws it.

#include <map>

#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout.h"
#include "support/play_test.h"

namespace oona {
namespace {

/// What one object shows.
struct Look {
  Rect rect;
  bool hasPicture = false;
};

/// The active objects, by path and by their place among the objects of that path.
using Frame = std::map<std::pair<std::string, int>, Look>;

Frame SeeFrame() {
  Frame frame;
  std::map<std::string, int> counts;
  for (const Seen& seen : SeeAll()) {
    const bool hasPicture = seen.sprite.has_value() || (seen.text && !seen.text->empty());
    frame[{seen.path, counts[seen.path]++}] = {seen.rect, hasPicture};
  }
  return frame;
}

bool IsInView(const Rect& rect) { return rect.Overlaps({{0, 0}, Screen::Size()}) && rect.Size().x * rect.Size().y > 0; }

class WholeFramesTest : public PlayTest {
 protected:
  /// Runs steps, looking at each frame that the game would show, and at the one it would show now.
  void Watch(int steps, const std::string& moment) {
    Look(moment);
    for (int step = 0; step < steps; ++step) {
      Game().Host().Step();
      Look(moment);
    }
  }

  /// Plays commands, then watches the frames of the next second.
  void PlayAndWatch(const std::string& commands, const std::string& moment, int steps = 60) {
    Play(commands);
    Watch(steps, moment);
  }

  /// Taps the button while it is there.
  void TapThrough(const std::string& button, const std::string& moment) {
    for (int tap = 0; tap < 12 && Try("expect active " + button).empty(); ++tap) {
      PlayAndWatch("tap " + button, moment, 72);
    }
  }

  std::vector<std::string> faults;

 private:
  void Look(const std::string& moment) {
    const Engine& engine = Game().Host().GetEngine();
    if (!engine.IsFrameWhole()) return;
    const int64_t step = engine.StepCount();
    Frame frame = SeeFrame();
    // Laid out: a layout brought up to date moves nothing.
    Layout::RefreshAll();
    const Frame laidOut = SeeFrame();
    for (const auto& [key, look] : frame) {
      const auto after = laidOut.find(key);
      if (after != laidOut.end() && after->second.rect != look.rect && faults.size() < 20) {
        faults.push_back(fmt::format("{}, step {}: {} is not laid out", moment, step, key.first));
      }
    }
    // A picture that the next step shows on an object that was in view already was left out of this frame. Only
    // the first frame of a scene is held to it: later, a clip may well put a picture on an object.
    if (lastSeenStep == step - 1 && isFirstOfScene) {
      for (const auto& [key, look] : frame) {
        const auto before = last.find(key);
        if (look.hasPicture && IsInView(look.rect) && before != last.end() && !before->second.hasPicture &&
            IsInView(before->second.rect) && faults.size() < 20) {
          faults.push_back(fmt::format("{}, step {}: {} was drawn without its picture", moment, step - 1, key.first));
        }
      }
    }
    const std::string scene = SceneName();
    isFirstOfScene = scene != lastScene;
    lastScene = scene;
    last = std::move(frame);
    lastSeenStep = step;
  }

  Frame last;
  int64_t lastSeenStep = -1;
  std::string lastScene;
  bool isFirstOfScene = false;
};

TEST_F(WholeFramesTest, EverySceneEntryAndPopupOfTheFirstStageIsWholeFromItsFirstFrame) {
  Watch(240, "the title");
  Play("until active ProloguePop/Panel/Next within 60");
  Watch(60, "the prologue");
  TapThrough("ProloguePop/Panel/Next", "a page of the prologue");
  PlayAndWatch("wait 1\n tap Stages/1/Board", "stage 1", 120);
  TapThrough("QuizPop/Panel/Bubble", "the talk");
  PlayAndWatch("drag Sofa Sofa-300,100\n wait 1\n tap Cat", "stage 1 solved", 240);
  // The clear talk, the rescue and the prizes, in whatever order they come, up to the success popup.
  for (int look = 0; look < 40 && !Try("expect active CorrectPop/Panel/BtnNextLv").empty(); ++look) {
    for (const char* button : {"ClearTalkPop/Panel/Bubble", "RescuePop/Panel/BtnDone", "IQBonusPop/Panel/BtnDone"}) {
      TapThrough(button, button);
    }
    Watch(30, "the clear");
  }
  PlayAndWatch("wait 1\n tap CorrectPop/Panel/BtnNextLv", "back to the map", 240);
  PlayAndWatch("wait 2\n tap BottomBar/Home", "the home", 240);
  PlayAndWatch("wait 1\n tap BottomBar/Exit", "the map from the home", 240);
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

TEST_F(WholeFramesTest, EveryStageIsWholeFromItsFirstFrame) {
  constexpr int kGames = 79;
  for (int game = 1; game <= kGames; ++game) PlayAndWatch(fmt::format("game {}", game), fmt::format("game {}", game));
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

}  // namespace
}  // namespace oona
