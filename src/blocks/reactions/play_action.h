#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Plays a state of its object's animator when a reaction tells it to, and receives the events
/// through which that clip acts on the stage.
class PlayAction final : public Component {
 public:
  static void Describe(Type<PlayAction>& type);

  void Play(std::string_view key);
  void Play() { Play(keyID); }
  const std::string& PlayName() const { return playName; }
  bool IsSelfEventLink() const { return isSelfEventLink; }
  void SetSelfEventLink(bool isBool) { isSelfEventLink = isBool; }
  /// Whom the clip's `Next` and `EndNext` events answer.
  void SetCallback(SceneObject* target, std::string stringCallback) { callback = {target, std::move(stringCallback)}; }

 private:
  void Validate(const Validator& check) const override;
  bool IsCollectedByClip() const;

  void Next();
  void EndNext();
  void End() { Object().SetActive(false); }
  void Result();
  void Destroy() { Object().Destroy(); }
  void GameBreak();
  void ScreenBlock();
  void ScreenFree();
  void SetCustomFailText(const std::string& text_id);
  void AnimatorOff();
  void AnimatorOn();

  std::string keyID;
  std::string playName = "Start";
  float normalizedTime = 0;
  bool isSelfEventLink = false;
  bool isPlayEnd = false;
  Callback callback;
  bool isEnded = false;
};

}  // namespace oona
