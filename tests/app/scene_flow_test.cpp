/*
 * Plays small scenes through Tov_SceneManager, the app hub and the fade overlays, and checks what
 * becomes visible or audible. The fixture writes three scenes whose Canvas holds a Controller and
 * enters Main; each test then moves time on with Step or Wait and reads scene names, objects or
 * the journal of sounds. Controller calls AppManager's Init when it is created and keeps the
 * messages in order of arrival.
 */
#include "app/loading_fade_out_pop_setter.h"
#include "app/tov_scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Controller final : public Component {
 public:
  static void Describe(Type<Controller>& type) { type.Method("Hear", &Controller::Hear); }

  std::vector<std::string> heard;

 private:
  void OnCreate() override {
    AppManager::Instance().Init(&Object(), "Hear");
    // The marker goes in after Init returns, so its place in the list tells whether the answer
    // came during the call or later.
    heard.emplace_back("Init returned");
  }
  void Hear(const std::string& message) { heard.push_back(message); }
};

class SceneFlowTest : public GameTest {
 protected:
  SceneFlowTest() {
    Register<Controller>();
    for (const char* scene : {"Main", "Home", "Game"}) {
      WriteContent(fmt::format("Scenes/{}Scene.yaml", scene), R"(
name: Canvas
Controller: {}
children: [{name: "[SceneLoadBlockImage]", Image: {color: clear, raycastTarget: false}}])");
    }
    EnterScene(Scene::Main);
  }

  /// The scenes that play during the next three seconds.
  std::vector<std::string> WatchScenes() const {
    std::vector<std::string> names;
    for (int i = 0; i < Time::StepsFor(3); ++i) {
      // A scene that stays for many steps is listed once, but would be listed again if it came
      // back. The name is read before the step, so the list opens with the scene active at the
      // call.
      if (names.empty() || names.back() != Scenes::Get().ActiveName()) names.emplace_back(Scenes::Get().ActiveName());
      Step();
    }
    return names;
  }

  std::vector<std::string> Listen(float seconds) const {
    Wait(seconds);
    return host->journal.TakeNames("sound");
  }
};

TEST_F(SceneFlowTest, ALaterSceneIsAnsweredInsideItsOwnCall) {
  EXPECT_THAT(The<Controller>("Canvas").heard, ElementsAre("ok", "Init returned"));
}

TEST_F(SceneFlowTest, ALoadBlocksInputAndGoesDirectlyOrThroughTheLoadingScene) {
  Tov_SceneManager& loader = Tov_SceneManager::Instance();
  loader.LoadScene(Scene::Game, true);
  // The scene file sets raycastTarget to false, so true here means that LoadScene itself blocked
  // input, before a step has passed.
  EXPECT_TRUE(The<Image>("[SceneLoadBlockImage]").raycastTarget);
  EXPECT_THAT(WatchScenes(), ElementsAre("MainScene", "GameScene"));

  loader.LoadScene(Scene::Home, false);
  EXPECT_THAT(WatchScenes(), ElementsAre("GameScene", "LoadScene", "HomeScene"));

  loader.LoadScene(Scene::Game, false);
  Step(2);
  // This load comes two steps into the previous one and replaces it: neither LoadScene nor
  // GameScene may show up.
  loader.LoadScene(Scene::Main, true);
  EXPECT_THAT(WatchScenes(), ElementsAre("HomeScene", "MainScene"));
}

TEST_F(SceneFlowTest, TheLastFootprintAppearsWhenTheTargetIsReady) {
  WriteContent("Scenes/LoadScene.yaml", R"(
LoadSceneManager: {feets: [A, B, C]}
children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}}])");
  Tov_SceneManager::Instance().LoadScene(Scene::Home, false);
  StepUntil([] { return CountOf("C") == 1; });
  Step();
  EXPECT_TRUE(The<Image>("B").IsEnabled());
  // B is already visible while C, the last of the feets, is held back until the target scene can
  // be entered.
  EXPECT_FALSE(The<Image>("C").IsEnabled());
  StepUntil([] { return The<Image>("C").IsEnabled(); });
}

TEST_F(SceneFlowTest, AFadeChangesTheSceneOnceEvenWhenTappedOrReplaced) {
  Hub().CreateFadeOutPop(Scene::Game);
  Step();
  Hub().CreateLoadingFadePop(Scene::Home);
  Tap({700, 900});
  Step();
  EXPECT_EQ(CountOf("TouchEffect"), 1);
  // GameScene is missing because the second fade took over from the first.
  EXPECT_THAT(WatchScenes(), ElementsAre("MainScene", "LoadScene", "HomeScene"));
}

TEST_F(SceneFlowTest, OnlyAPressThatStaysPutLeavesAPawPrint) {
  // Ten units of movement count as a drag and leave nothing; 9.5 still count as a press, and the
  // print lands where the press ended.
  Drag({700, 900}, {710, 900});
  Step(2);
  EXPECT_EQ(CountOf("TouchEffect"), 0);
  Drag({700, 900}, {709.5F, 900});
  Step(2);
  EXPECT_EQ(Named("TouchEffect").Position(), Vec2(709.5F, 900));
}

TEST_F(SceneFlowTest, TheMapsOverlayReportsAndGoes) {
  SceneObject& overlay =
      Spawn("{name: Overlay, LoadingFadeOutPopSetter: {}, Animator: {Idle: {}, Start: {events: {0.3: FadeEnd}}}}");
  overlay.Require<LoadingFadeOutPopSetter>().FadeOut(&Named("Canvas"), "Hear");
  Wait(1);
  EXPECT_THAT(The<Controller>("Canvas").heard, ElementsAre("ok", "Init returned", ""));
  EXPECT_EQ(CountOf("Overlay"), 0);
}

TEST_F(SceneFlowTest, MusicGoesRoundAndChangesOnlyBetweenMapAndHome) {
  const std::vector<BgmData> list{
      {"Main", "MapWalk", 8, 2}, {"Main", "MapSkip", 10}, {"Other", "MapMischief", 10}, {"Home", "HomeNap", 10}};
  EXPECT_THAT(Listen(1), IsEmpty());
  Hub().SetBgmList(list);
  const auto round = Listen(25);
  // Either Main piece may come first, after which they alternate. MapMischief is listed for
  // another scene and must stay silent.
  ASSERT_THAT(round, ::testing::AnyOf(ElementsAre("MapWalk", "MapSkip", "MapWalk"),
                                      ElementsAre("MapSkip", "MapWalk", "MapSkip")));

  EnterScene(Scene::Game);
  Hub().SetBgmList(list);
  EnterScene(Scene::Main);
  // A detour through Game, even with the list set again, must not restart the music.
  EXPECT_THAT(Listen(1), IsEmpty());

  Tov_SceneManager::Instance().LoadScene(Scene::Home, false);
  EXPECT_THAT(Listen(0), ElementsAre("HomeNap"));
  EXPECT_THAT(Listen(15), ElementsAre("HomeNap"));
  EnterScene(Scene::Main);
  EXPECT_THAT(Listen(1), ElementsAre("MapSkip"));
}

}  // namespace
}  // namespace oona
