#pragma once

#include "app/ui/pop_setter.h"

namespace oona {

class ToggleSetter;

/// The switches for music, effects and vibration, each stored as it is flipped, and the way to the
/// reminder settings and the game's information.
class SettingPopSetter final : public PopSetter {
 public:
  static void Describe(Type<SettingPopSetter>& type);

  void Init() const;

 private:
  void CallbackBGM(bool on);
  void CallbackSFX(bool on);
  void CallbackVibration(bool on);

  void ClickedLanguage();
  void ClickedPushMsg();
  void ClickedGameInfo();
  static void CreatePushMsgPop();
  static void CreateGameInfoPop();

  Ref<Text> title;
  Ref<ToggleSetter> bgm, sfx, vibration;
  Ref<Text> language, pushMsg, gameInfo, closeTxt;
};

class GameInfoPopSetter final : public PopSetter {
 public:
  static void Describe(Type<GameInfoPopSetter>& type);

  void Init() const;

 private:
  Ref<Text> title, about, closeTxt;
};

}  // namespace oona
