/*
 * Checks the services that touch the device: reminders, permissions, shaking, volume keys,
 * vibration, notch offsets and stored files. Each test sets the headless host's clock, sensors or
 * permission answers, lets the engine step, and reads back what the host was asked to do.
 * RemindersTest begins without a booted game, because some reminders depend on content changed
 * beforehand and on whether Boot has run. Receiver collects the flags that services send by method
 * name.
 */
#include <filesystem>
#include <fstream>

#include "app/services/android_manager.h"
#include "app/services/gyro_sensor.h"
#include "app/services/push_msg_pop_setter.h"
#include "app/services/storage.h"
#include "app/utility.h"
#include "support/game_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Receiver final : public Component {
 public:
  static void Describe(Type<Receiver>& type) { type.Method("Hear", &Receiver::Hear); }

  std::vector<bool> heard;

 private:
  void Hear(bool flag) { heard.push_back(flag); }
};

auto WithId(int id) { return ::testing::Key(id); }

Receiver& NewReceiver() { return SceneObject::Create("Receiver").AddComponent<Receiver>(); }

class RemindersTest : public ColdGameTest {
 protected:
  void SetTime(int hour, int minute) const {
    // The clock reads its start plus the time already stepped, so that time is subtracted to make
    // it show the wanted hour now. On the last day of the year, a reminder for tomorrow also
    // crosses into a new year.
    host->clock.start = DateTime(2026, 12, 31, hour, minute).AddSeconds(-Time::Step() / Time::kStepsPerSecond);
  }

  /// What is pending while the game is in the background.
  std::map<int, Notification> GoAwayAndBack() const {
    host->GetEngine().SetPaused(true);
    // Coming back clears the pending reminders, so they are copied while the engine is still
    // paused.
    auto pending = host->notifier.pending;
    host->GetEngine().SetPaused(false);
    EXPECT_THAT(host->notifier.pending, IsEmpty());
    return pending;
  }
};

TEST_F(RemindersTest, ThoseStillToComeAreScheduledWhileTheGameIsAway) {
  // Puts the group name into each text, so that a title reveals which group it was taken from.
  ChangeContent(options, "UPDATE Push_Kr SET Text = MsgGroup");
  Boot();
  SetTime(13, 0);
  auto pending = GoAwayAndBack();
  ASSERT_THAT(pending, ElementsAre(WithId(2), WithId(3), WithId(4)));
  // At 13:00, 4 h 10 min ahead is 17:10 the same day, and 23 h 15 min ahead is 12:15 tomorrow.
  EXPECT_EQ(pending[2].delaySeconds, (4 * 60 + 10) * 60);
  EXPECT_EQ(pending[2].title, "Time18");
  EXPECT_EQ(pending[3].delaySeconds, (23 * 60 + 15) * 60);
  EXPECT_EQ(pending[3].title, "Time12");

  // 17:10 is the very minute reminder 2 is due. A delay of zero is not scheduled, so only 3 and 4
  // remain.
  SetTime(17, 10);
  EXPECT_THAT(GoAwayAndBack(), ElementsAre(WithId(3), WithId(4)));

  Global::isTestPushTime = true;
  // Quitting schedules reminders just as pausing does. In test mode all four are pending, the
  // first after five seconds.
  host->GetEngine().Quit();
  EXPECT_EQ(host->notifier.pending.size(), 4U);
  EXPECT_EQ(host->notifier.pending[1].delaySeconds, 5);
}

TEST_F(RemindersTest, OneWithoutATextIsSkipped) {
  ChangeContent(options, "DELETE FROM Push_Kr WHERE MsgGroup = 'Time12'");
  Hub();
  // Until Boot has run, neither pausing nor quitting leaves a reminder behind.
  EXPECT_THAT(GoAwayAndBack(), IsEmpty());
  host->GetEngine().Quit();
  EXPECT_THAT(host->notifier.pending, IsEmpty());
  Relaunch();
  Boot();
  // Reminder 3 lost its text and is left out, but 4 after it is still scheduled.
  EXPECT_THAT(GoAwayAndBack(), ElementsAre(WithId(2), WithId(4)));
}

TEST_F(RemindersTest, SwitchingThemOffHoldsInLaterRuns) {
  Boot();
  OpenPopup<PushMsgPopSetter>(Utility::GetPrefabs_MainPopup("PushMsgPop"), &Named("Popups"));
  Wait(1);
  Tap("PushOn");
  Wait(1);
  EXPECT_THAT(GoAwayAndBack(), IsEmpty());
  // The switch has to be stored, since a relaunch discards whatever was only in memory.
  Relaunch();
  Boot();
  EXPECT_THAT(GoAwayAndBack(), IsEmpty());
}

class DeviceTest : public GameTest {
 protected:
  void CheckMicrophone(Receiver& receiver) const {
    Hub().CheckPermission(kMicrophonePermission, &receiver.Object(), "Hear");
    Wait(1.5F);
  }
};

TEST_F(DeviceTest, ANewPlayerIsAskedForThePermissionByTheSystem) {
  Receiver& receiver = NewReceiver();
  host->system.grantsPermissions = false;
  CheckMicrophone(receiver);
  EXPECT_THAT(host->system.requestedPermissions, ElementsAre(kMicrophonePermission));
  // After a refusal by the system the caller hears nothing at all.
  EXPECT_THAT(receiver.heard, IsEmpty());

  host->system.grantsPermissions = true;
  CheckMicrophone(receiver);
  // False is the answer when the permission is held; in the next test true follows a tap on
  // GoSetting.
  EXPECT_THAT(receiver.heard, ElementsAre(false));
}

TEST_F(DeviceTest, AReturningPlayerGetsOneNoticeThatLeadsToTheSettingsOrQuits) {
  // A second run on the same data makes this a returning player, who gets the game's own notice
  // and no system request.
  Relaunch();
  Boot();
  Receiver& receiver = NewReceiver();
  host->system.grantsPermissions = false;
  CheckMicrophone(receiver);
  // Asking for another notice while one is open must not stack a second.
  Hub().CreatePermissionNoticePop("PermissionMic");
  EXPECT_EQ(CountOf("PermissionNoticePop"), 1);
  // A check made while the notice is open closes it, so the following check opens it anew.
  CheckMicrophone(receiver);
  EXPECT_EQ(CountOf("PermissionNoticePop"), 0);

  CheckMicrophone(receiver);
  Tap("GoSetting");
  Wait(1.5F);
  EXPECT_THAT(host->journal.TakeNames("link"), ElementsAre("package:oona"));
  EXPECT_THAT(receiver.heard, ElementsAre(true));
  EXPECT_EQ(CountOf("PermissionNoticePop"), 0);
  EXPECT_THAT(host->system.requestedPermissions, IsEmpty());

  CheckMicrophone(receiver);
  Tap("Quit");
  EXPECT_TRUE(host->GetEngine().IsQuitRequested());
}

TEST_F(DeviceTest, OnlyASharpChangeOfAccelerationIsAShake) {
  Receiver& receiver = NewReceiver();
  receiver.Object().AddComponent<GyroSensor>().SetShakeEvent(90, &receiver.Object(), "Hear");
  const auto shakesAt = [&](Vec3 acceleration) {
    host->motion.userAcceleration = acceleration;
    Wait(1);
    return std::exchange(receiver.heard, {}).size();
  };
  // From rest, the squared change here is 9 + 9 + 8.41 = 26.41, which is no shake. Going on to
  // -0.2 gives 10.24 + 9 + 8.41 = 27.65, which is one. The second reading is almost zero in
  // itself, so the change counts and not the strength.
  EXPECT_EQ(shakesAt({3, 3, 2.9F}), 0U);
  EXPECT_EQ(shakesAt({-0.2F, 0, 0}), 1U);

  host->GetEngine().SetPaused(true);
  // The gyroscope must be off whenever nobody needs it, both in the background and after the
  // sensor is destroyed.
  EXPECT_FALSE(host->motion.isGyroscopeEnabled);
  host->GetEngine().SetPaused(false);
  EXPECT_EQ(shakesAt({10, 0, 0}), 1U);

  receiver.Object().Destroy();
  Step();
  EXPECT_FALSE(host->motion.isGyroscopeEnabled);
}

TEST_F(DeviceTest, VolumeKeysAreKeptUntilAGameTakesThem) {
  for (const char* key : {"25", "25", "4"}) host->GetEngine().PostNativeMessage("AndroidManager", "PressedKey", key);
  Step();
  AndroidManager& bridge = AndroidManager::Instance();
  EXPECT_TRUE(bridge.IsExistVolDownKey());
  EXPECT_FALSE(bridge.IsExistVolUpKey());
  // One reset has to drop both recorded presses of key 25.
  bridge.ResetVolDownLog();
  EXPECT_FALSE(bridge.IsExistVolDownKey());
}

TEST_F(DeviceTest, VibrationObeysItsSetting) {
  AppManager::Vibration();
  Global::vibrationVal = 0;
  AppManager::Vibration();
  EXPECT_EQ(host->journal.TakeNames("vibration").size(), 1U);
}

TEST_F(DeviceTest, ElementsMoveOutOfTheNotchOnce) {
  Global::isNochyTest = true;
  Utility::InitStrechSizes();
  const std::vector<std::tuple<const char*, float, float>> cases{
      {"isTop: true", 0, -150}, {"isDelay: true", 0, 80}, {"isTop: true", 10, 10}, {"isTitle: true", 10, -140}};
  for (const auto& [fields, from, to] : cases) {
    const SceneObject& element = Spawn(fmt::format("{{size: 9, at: [0, {}], iOSNochySetter: {{{}}}}}", from, fields));
    // Three steps would expose an offset that is added again on each step.
    Step(3);
    EXPECT_EQ(element.AnchoredPosition().y, to) << fields;
  }
}

TEST_F(DeviceTest, PreferencesKeepAnyText) {
  // Each UTF-16 unit becomes two decimal bytes, low byte first: a is 97 and 0, and 가 (U+AC00) is 0
  // and 172.
  EXPECT_EQ(Storage::ConvertStringToUniByte("a가"), "97^0^0^172^");
  // The key holds a path and a space, so it must not be used as a file name as it stands.
  Storage::SavePreference("../a key", "고양이 🐈\nnext line");
  Storage::SavePreference("empty", "");
  Storage::SavePreference("gone", "x");
  Storage::RemovePreference("gone");
  EXPECT_EQ(Storage::LoadPreference("../a key"), "고양이 🐈\nnext line");
  EXPECT_EQ(Storage::LoadPreference("gone"), "");
}

TEST_F(DeviceTest, FileHelpersNeverOverwriteOrThrow) {
  const std::string a = dataFolder + "/a";
  const std::string b = dataFolder + "/b";
  std::ofstream(a) << "a";
  std::ofstream(b) << "bb";
  Storage::CopyFile(a, b);
  Storage::RenameFile(a, b);
  Storage::CopyFile(a, dataFolder + "/no/such/folder");
  // The size of 2 proves that b kept its own content, although a was copied and renamed onto it.
  EXPECT_EQ(std::filesystem::file_size(b), 2U);
  Storage::DeleteFile(dataFolder, "/b");
  // With b deleted the same rename succeeds: a is gone and b has its single byte.
  Storage::RenameFile(a, b);
  EXPECT_FALSE(Storage::CheckExistFile(dataFolder, "a"));
  EXPECT_EQ(std::filesystem::file_size(b), 1U);
}

}  // namespace
}  // namespace oona
