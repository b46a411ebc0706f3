/*
 * Checks what the player meets when the save cannot be written or the content is damaged: a notice
 * that ends the run, a toast during play, or a refusal to start. Two guard classes bring real
 * faults about through Linux process limits and capabilities and take them back in their
 * destructors. The fixture starts from a save with 7 Catfood, and ExpectSaveIsWhole later adds one
 * and expects 8, which shows that nothing was lost or added in between.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/tov_scene_manager.h"
#include "data/content_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "support/game_test.h"

namespace oona {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// While it lives no file takes another byte.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard one stays, because a process without privileges
    // could not raise it again.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

 private:
  // SIGXFSZ would end the process at the first write over the limit; ignored, it lets the write
  // fail with an error instead. As a member initializer this runs before the constructor lowers
  // the limit, and the destructor restores the two in reverse order.
  sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
};

/// While it lives the permissions of files hold for root too.
class OrdinaryUser {
 public:
  OrdinaryUser() {
    syscall(SYS_capget, &header, usual.data());
    auto lowered = usual;
    // This capability lets root pass over file permissions. Only the effective set loses it; the
    // permitted set keeps it, which is what allows the destructor to put it back.
    lowered[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, lowered.data());
  }

  ~OrdinaryUser() { syscall(SYS_capset, &header, usual.data()); }

 private:
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the interface spreads the capability sets over two 32-bit halves, so the calls
  // need room for two entries.
  std::array<__user_cap_data_struct, 2> usual{};
};

class FaultTest : public ColdGameTest {
 protected:
  /// Leaves a save with 7 Catfood behind.
  FaultTest() {
    Boot();
    // These 2 make 7, so a new save begins with 5. The relaunch makes the test start from what was
    // stored.
    Box().AddHavings(HaveID::Catfood, 2);
    Relaunch();
  }

  static bool IsAborted() { return Engine::Get().IsAborted(); }

  /// The notice can be reached whatever blocks the scene, and closing it ends the run.
  void ExpectLastNotice(const char* key, const char* logged) {
    Wait(3);
    ASSERT_EQ(CountOf("AdsNoticePop"), 1);
    EXPECT_EQ(Named("AdsNoticePop").FindDescendant("Comment")->Require<Text>().text, UIText(key));
    // The run has to last until the notice is closed, otherwise the player would never read it.
    EXPECT_FALSE(IsAborted());
    Tap("AdsNoticePop/Panel/Ok");
    Step();
    EXPECT_TRUE(IsAborted());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(logged)));
    Relaunch();
  }

  void ExpectSaveIsWhole() {
    Boot();
    EXPECT_FALSE(Box().WasSaveReplaced());
    EXPECT_EQ(Box().AddHavings(HaveID::Catfood, 1), 8);
  }
};

TEST_F(FaultTest, AReadOnlySaveIsNotPlayedOnAndWorksOnceItIsPutRight) {
  const OrdinaryUser user;
  // Replaces all permissions of the file by reading alone; the later call adds writing back.
  fs::permissions(SaveFile(), fs::perms::owner_read);
  Scenes::Get().Load("TitleScene");
  ExpectLastNotice("SaveFailed", "cannot be written");
  fs::permissions(SaveFile(), fs::perms::owner_write, fs::perm_options::add);
  ExpectSaveIsWhole();
}

TEST_F(FaultTest, AFullDiskStopsTheStart) {
  {
    // The block ends the shortage before the save is checked, since that check has to write.
    const FullDisk full;
    Scenes::Get().Load("TitleScene");
    ExpectLastNotice("SaveFailed", "cannot be written");
  }
  ExpectSaveIsWhole();
}

TEST_F(FaultTest, ADiskThatFillsDuringPlayIsToldAndSavingGoesOnWhenThereIsRoom) {
  Boot();
  {
    const FullDisk full;
    for (int i = 0; i < 2; ++i) {
      // Both attempts return 7, not 17 and 27: an amount that could not be saved is not kept in
      // memory either. Each failure logs an error, yet only one toast is up.
      EXPECT_EQ(Box().AddHavings(HaveID::Catfood, 10), 7);
      Wait(1);
    }
  }
  EXPECT_EQ(TakeErrors().size(), 2U);
  ASSERT_EQ(CountOf("ToastPop"), 1);
  EXPECT_THAT(The<Text>("Comment").text, HasSubstr("저장"));

  Box().AddHavings(HaveID::Coin, 3);
  Wait(7);
  EXPECT_EQ(CountOf("ToastPop"), 0);
  // Reads everything back from the file, so the 3 coins prove that saving works again.
  Relaunch();
  ExpectSaveIsWhole();
  EXPECT_EQ(Box().GetHavings(HaveID::Coin), 3);
}

TEST_F(FaultTest, DamageThatWouldLeaveThePlayerStuckIsToldAndEndsTheRun) {
  // Damages one file, starts anew and lets meet lead the player to it. The log must contain the
  // file's stem, such as "MainScene", and the damaged copy is removed so that the next case meets
  // only its own.
  const auto expectTold = [&](const char* file, const char* text, const std::function<void()>& meet) {
    SCOPED_TRACE(file);
    WriteContent(file, text);
    Relaunch();
    Boot();
    meet();
    ExpectLastNotice("ContentDamaged", fs::path(file).stem().c_str());
    fs::remove(fs::path(options.contentFolders.front()) / file);
  };
  const auto goTo = [](Scene scene) { return [scene] { Tov_SceneManager::Instance().LoadScene(scene, false); }; };
  const auto playGame1 = [&] {
    Global::currentGameID = 1;
    EnterScene(Scene::Game);
  };

  expectTold("Scenes/MainScene.yaml", "children: [{name: Canv", goTo(Scene::Main));
  expectTold("Scenes/HomeScene.yaml", "", goTo(Scene::Home));
  expectTold("Prefabs/Game/Popup/QuizPop.yaml", "use: Prefabs/UI/Pop", playGame1);
  expectTold("Sprites/Cast/Oona/Wave.svg", "<svg width=\"1\" height=\"1\"><pa", goTo(Scene::Title));
  ExpectSaveIsWhole();
}

TEST_F(FaultTest, WithoutATitleOrItsSettingsTheGameDoesNotStart) {
  for (const char* file : {"Scenes/TitleScene.yaml", "config.yaml"}) {
    // An empty file, one that breaks off and one that parses but holds the wrong content must all
    // be refused with a message that names the file.
    for (const char* text : {"", "links: [", "links: {market: x}"}) {
      // The old host goes before the next is built, so that two never exist at once.
      host.reset();
      WriteContent(file, text);
      host = std::make_unique<HeadlessHost>(options);
      EXPECT_THAT([&] { StartGame(host->GetEngine()); }, ::testing::ThrowsMessage<ContentError>(HasSubstr(file)));
    }
  }
}

TEST_F(FaultTest, ANewSaveIsNeverFilledFromADamagedContentDatabase) {
  // Without a save the start has to create one from the content, which is the step under test.
  fs::remove(SaveFile());
  const auto expectRefused = [&](const char* logged) {
    Relaunch();
    Scenes::Get().Load("TitleScene");
    Wait(1);
    EXPECT_TRUE(IsAborted());
    // Exactly one error is expected, so a follow-up failure after the first would show here.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(logged)));
    EXPECT_EQ(Box().GetCode(), 0);
  };
  // First a readable database that lacks a table, then files that are no database at all.
  ChangeContent(options, "DROP TABLE NewStage");
  expectRefused("no such table");
  for (const char* text : {"", "no database"}) {
    WriteContent("content.db", text);
    expectRefused("content.db: the file is damaged");
  }
}

}  // namespace
}  // namespace oona
