#pragma once

#include <string_view>
#include <utility>

#include "app/ui/pop_setter.h"

namespace oona {

/// A popup over the album. It goes at once when it is closed.
class AlbumPopup : public PopSetter {
 public:
  static void Describe(Type<AlbumPopup>& type);

 protected:
  Ref<Text> comment;

 private:
  void ClickedClose() { Object().Destroy(); }
};

/// Shows one interface text.
class LowCoinNoticePopSetter : public AlbumPopup {
 public:
  static void Describe(Type<LowCoinNoticePopSetter>& type) { type.Extends<AlbumPopup>(); }

  void Init(std::string_view text_id) const;
};

class NoCatNoticePopSetter final : public LowCoinNoticePopSetter {
 public:
  static void Describe(Type<NoCatNoticePopSetter>& type) { type.Extends<LowCoinNoticePopSetter>(); }
};

/// The cat is not fond enough of the player yet.
class DearLvLowPopSetter final : public AlbumPopup {
 public:
  static void Describe(Type<DearLvLowPopSetter>& type);

  void Init() const;

 private:
  Ref<Text> helpTitle;
};

/// Opens a popup in the scene's layer for notices.
template <class Setter, class... Arguments>
void OpenNotice(const Ref<SceneObject>& prefab, Arguments&&... arguments) {
  OpenPopup<Setter>(prefab, SceneObject::Find("Popups"), std::forward<Arguments>(arguments)...);
}

}  // namespace oona
