#pragma once

#include <map>
#include <string>

#include "app/ui/pop_setter.h"
#include "data/content_records.h"
#include "data/save_records.h"

namespace oona {

class Image;
struct Prize;

/// The album: every cat of the save, by theme or by rarity. It pays the themes' bonuses.
class CatBoxPopSetter final : public PopSetter {
 public:
  static void Describe(Type<CatBoxPopSetter>& type);

  void Init();

 private:
  void ClickedSortTheme() { SwitchView(&CatBoxPopSetter::LoadTheme); }
  void ClickedSortRare() { SwitchView(&CatBoxPopSetter::LoadRare); }
  /// The other view starts at its top.
  void SwitchView(void (CatBoxPopSetter::*load)());

  void LoadTheme();
  void LoadRare();
  void BeginView(bool isByTheme);
  void CreateThemeItem(const CatThemePriceData& theme);
  void CreateRareItem(int grade);
  /// A cat whose theme or rarity has no group is left out of that view.
  void CreateThemeObject(const NewCats& cat, int idx);
  void CreateRareObject(const NewCats& cat, int idx);

  void OpenInfo(const std::string& cat_id);
  void CallbackClickedBonus(const std::string& theme_id);
  /// A cat has learned an action.
  void CallbackBuyEnd();
  void ClosedRescuePop();

  void ShowBonus(const Prize& bonus, const CatThemePriceData& row) const;
  void CreateRescuePop(const std::string& cat_id) const { OpenRescuePop("RescuePop", cat_id); }
  void CreateRescuePop_Oona(const std::string& cat_id) const { OpenRescuePop("RescuePop_Oona", cat_id); }
  void OpenRescuePop(const std::string& name, const std::string& cat_id) const;
  void CreateOonaBonusPop(const CatThemePriceData& row) const;
  void CreateCatInfoPop(const NewCats& cat) const;
  void CreateClosedCatPop(const NewCats& cat) const;
  void CreateLowCoinNoticePop() const;

  Ref<SceneObject> popupParent;
  Ref<SceneObject> prefThemeItem;
  Ref<SceneObject> prefRareItem;
  Ref<SceneObject> prefObj;
  Ref<SceneObject> prefInfo;
  Ref<SceneObject> prefClosed;
  Ref<SceneObject> prefOonaBonus;
  Ref<SceneObject> prefNoCat;
  Ref<Text> title;
  Ref<Image> bar;
  Ref<Text> catCounter;
  /// Each is shown while the other view is.
  Ref<SceneObject> btnSortTheme;
  Ref<SceneObject> btnSortRare;
  Ref<SceneObject> viewPort;

  /// By theme id, or by rarity in decimals.
  std::map<std::string, Ref<SceneObject>> groups;
};

}  // namespace oona
