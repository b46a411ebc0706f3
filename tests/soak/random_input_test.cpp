/*
 * Drives the game with weighted random touches, keys, sensor input, ads and window sizes, from a
 * seed that makes a run repeatable. Monkey picks each action and aims it at what is on screen;
 * Rampage enters the scene, lets it act for a stretch and then demands a way back to the map.
 * Every game gets a case of its own, while the map and the home run with two seeds. Progress is
 * measured in the game's own steps, not in real time.
 */
#include <random>

#include "app/app_manager.h"
#include "app/tov_scene_manager.h"
#include "data/box_manager.h"
#include "engine/core/game_time.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "soak/soak.h"
#include "support/play_test.h"

namespace oona {

// Random input in every scene and game: nothing may crash or log an error, and there is always a way out.
namespace {

using playtest::TopPopup;

constexpr int kFingers = 3;

// Keeps references to the test and its host, so it must not outlive them. Building one starts the
// game if it is not running yet.
class Monkey {
 public:
  Monkey(PlayTest& player, int seed) : player(player), host(player.Game().Host()), chance(seed) {}

  void Act() {
    // One roll picks by share: 35 in 100 are taps, 20 drags, 20 single finger moves, 3 pinches, 1
    // typed text, 6 waits of under a second, and the remaining 15 a command from the list.
    const int roll = Below(100);
    if (roll < 35) return host.Tap(Somewhere());
    if (roll < 55) return host.Drag(Somewhere(), Somewhere(), 0.1F);
    if (roll < 75) return UseFinger(Below(kFingers));
    if (roll < 78) return host.Pinch(Somewhere(), static_cast<float>(Below(600)), static_cast<float>(Below(600)));
    if (roll < 79) return host.TypeText("7가");
    if (roll < 85) return host.Step(Below(60));
    // The pause is one entry together with its resume, because taps are refused while the game is
    // paused.
    constexpr std::array kCommands{
        "shake",          "blow 0.3",         "tilt -1 0 0",   "tilt 1 0 0",    "tilt 0 1 0",
        "tilt 0 0 1",     "tilt 0 -0.7 -0.7", "key back",      "key volume-up", "key volume-down",
        "ads reward",     "ads close",        "ads load-fail", "ads show-fail", "pause\n wait 2\n resume",
        "resize 540x720", "resize 540x1260",  "resize 540x960"};
    player.Play(kCommands.at(Below(std::ssize(kCommands))));
  }

  /// Does what a player who wants to get back to the map would.
  bool FindsTheMap() {
    // Fingers that UseFinger left down would go on holding things and get in the way of the taps
    // below.
    for (int finger = 0; finger < kFingers; ++finger) {
      if (Input::Get().IsDown(finger)) host.Up(finger);
    }
    // Act may have left the ads failing, which would block an exit that has to be paid for with
    // one.
    player.Play("ads reward");
    // At half a second each, 300 attempts give the game 150 seconds to let the player out.
    for (int attempt = 0; attempt < 300; ++attempt) {
      host.Wait(0.5F);
      SceneObject* popup = TopPopup();
      if (!popup && SceneName() == "Main") return true;
      // An open popup has to be closed first. Without one, the way out is BtnMap in a game and
      // Exit elsewhere.
      const SceneObject* exit =
          popup ? popup->FindDescendant("Close") : SceneObject::Find(SceneName() == "Game" ? "BtnMap" : "Exit");
      if (exit && exit->IsActiveInHierarchy()) {
        // If the usual exit is missing or hidden, a random active button is pressed instead. If
        // there is no button either, the next round simply waits again.
        host.Tap(exit->Position());
      } else if (const auto buttons = ButtonsIn(popup ? *popup : World::Get().Top()); !buttons.empty()) {
        host.Tap(buttons.at(Below(std::ssize(buttons)))->Position());
      }
    }
    return false;
  }

 private:
  // The limit must be above zero. The engine and the remainder give the same numbers with every
  // standard library, so a seed means the same run everywhere.
  int Below(std::ptrdiff_t limit) { return static_cast<int>(chance() % limit); }

  void UseFinger(int finger) {
    // A finger that is up can only go down. One that is down moves or lifts with equal chance, so
    // holds and drags of several fingers overlap.
    if (!Input::Get().IsDown(finger)) return host.Down(finger, Somewhere());
    if (Below(2) == 0) return host.Move(finger, Somewhere());
    host.Up(finger);
  }

  static std::vector<const SceneObject*> ButtonsIn(SceneObject& root) {
    std::vector<const SceneObject*> buttons;
    root.Walk([&](const SceneObject& object) {
      if (object.IsActive() && object.Get<PressHandler>()) buttons.push_back(&object);
      // Hidden branches are not entered, since a button in one could not be pressed.
      return object.IsActive();
    });
    return buttons;
  }

  /// Mostly on something that takes input, and more often on the puzzle than on what leads away from it.
  Vec2 Somewhere() {
    const Vec2 anywhere = Screen::Size() * Vec2(Below(1000), Below(1000)) / 1000.0F;
    SceneObject* area = TopPopup();
    // An open popup takes all the aim. Otherwise eleven in twelve go to the puzzle or, one time in
    // four, to InvenList; where the chosen one does not exist, the next line falls back on the
    // puzzle.
    if (!area && Below(12) > 0) area = SceneObject::Find(Below(4) > 0 ? "GameParent" : "InvenList");
    if (!area && Below(12) > 0) area = SceneObject::Find("GameParent");
    std::vector<Vec2> places;
    for (const Graphic* graphic : (area ? *area : World::Get().Top()).GetAllInChildren<Graphic>()) {
      const Vec2 place = graphic->Object().WorldBounds().Center();
      // A graphic whose centre is off the screen or right at its edge is no use as a target.
      if (graphic->raycastTarget && Rect{{1, 1}, Screen::Size() - 1.0F}.Contains(place)) places.push_back(place);
    }
    // One in five goes anywhere, to hit gaps and edges as well. The check for an empty list comes
    // first, as Below(0) would divide by zero.
    return places.empty() || Below(5) == 0 ? anywhere : places.at(Below(std::ssize(places)));
  }

  PlayTest& player;
  HeadlessHost& host;
  std::mt19937 chance;
};

class RandomInput : public PlayTest, public ::testing::WithParamInterface<int> {
 protected:
  /// Comes back to `scene` through `enter` whenever the input has led out of it.
  void Rampage(const std::string& scene, int steps, const std::function<void()>& enter) {
    // Set before Monkey is built, because that starts the game with these options.
    options.seed = GetParam();
    Monkey monkey(*this, GetParam());
    while (Time::Step() < steps) {
      enter();
      // After at most 2000 steps, about 33 seconds of play, the monkey has to find the map and
      // enter again. A run of 12000 steps thus tests the way out several times.
      const int64_t end = std::min<int64_t>(steps, Time::Step() + 2000);
      do {
        monkey.Act();
        Play("wait 0");  // stops at the first logged error
      } while (Time::Step() < end && SceneName() == scene);
      ASSERT_TRUE(monkey.FindsTheMap()) << "stuck in the scene " << SceneName() << " at step " << Time::Step();
    }
  }
};

using SoakGame = RandomInput;

TEST_P(SoakGame, SurvivesRandomInput) {
  // The parameter is both the game and the seed. 900 steps are 15 seconds of play.
  Rampage("Game", SoakAmount(900, 12000), [this] { Play("game {}", GetParam()); });
}

// The end of the range is left out, so the games are 1 to 79.
INSTANTIATE_TEST_SUITE_P(Each, SoakGame, ::testing::Range(1, 80), ::testing::PrintToStringParamName());

using SoakScene = RandomInput;

TEST_P(SoakScene, TheMapSurvivesRandomInput) {
  Rampage("Main", SoakAmount(2000, 20000), [this] { Play("until scene Main"); });
}

TEST_P(SoakScene, TheHomeSurvivesRandomInput) {
  Rampage("Home", SoakAmount(2000, 20000), [this] {
    Play("until scene Main\n wait 1");
    BoxManager& box = BoxManager::Instance();
    box.AddHavings(HaveID::Coin, 500);
    for (const NewCats& cat : box.GetNewCats_List()) {
      // With parameter 1 every cat moves in, with 2 those with an even idx, so the two runs see a
      // full and a half empty home.
      if (cat.idx % GetParam() == 0) box.SetNewCats_Home(cat.CatID);
    }
    Tov_SceneManager::Instance().LoadScene(Scene::Home, false);
    Play("until scene Home");
  });
}

INSTANTIATE_TEST_SUITE_P(Seed, SoakScene, ::testing::Values(1, 2), ::testing::PrintToStringParamName());

}  // namespace

}  // namespace oona
