/*
 * Builds the album and answers what its parts report. Either view is built anew from the save:
 * BeginView clears the list, the group headers are made and entered in groups, and then each cat's
 * tile looks its group up there. Presses come back as messages by method name, a tile's with a cat
 * id to OpenInfo and a theme button's with a theme id to CallbackClickedBonus. That one stores the
 * bonus in a transaction and shows a popup only after the commit.
 */
#include "meta/collection/cat_box_pop_setter.h"

#include <algorithm>

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collection/album_notices.h"
#include "meta/collection/album_parts.h"
#include "meta/collection/cat_box_items.h"
#include "meta/collection/cat_info_pop_setter.h"
#include "meta/collection/closed_cat_pop_setter.h"
#include "stage/popups/prize_popups.h"
#include "stage/prize.h"

namespace oona {
namespace {

// The rarity view makes its groups from this one down to 1, so the highest stands first.
constexpr int kHighestRarity = 4;

}  // namespace

void CatBoxPopSetter::Describe(Type<CatBoxPopSetter>& type) {
  type.Field("popupParent", &CatBoxPopSetter::popupParent).Required();
  type.Field("prefThemeItem", &CatBoxPopSetter::prefThemeItem).Required();
  type.Field("prefRareItem", &CatBoxPopSetter::prefRareItem).Required();
  type.Field("prefObj", &CatBoxPopSetter::prefObj).Required();
  type.Field("prefInfo", &CatBoxPopSetter::prefInfo).Required();
  type.Field("prefClosed", &CatBoxPopSetter::prefClosed).Required();
  type.Field("prefOonaBonus", &CatBoxPopSetter::prefOonaBonus).Required();
  type.Field("prefNoCat", &CatBoxPopSetter::prefNoCat).Required();
  type.Field("title", &CatBoxPopSetter::title).Required();
  type.Field("bar", &CatBoxPopSetter::bar).Required();
  type.Field("catCounter", &CatBoxPopSetter::catCounter).Required();
  type.Field("btnSortTheme", &CatBoxPopSetter::btnSortTheme).Required();
  type.Field("btnSortRare", &CatBoxPopSetter::btnSortRare).Required();
  type.Field("viewPort", &CatBoxPopSetter::viewPort).Required();
  type.Method("ClickedSortTheme", &CatBoxPopSetter::ClickedSortTheme);
  type.Method("ClickedSortRare", &CatBoxPopSetter::ClickedSortRare);
  // The names from here on are the strings that the items and popups are given as callbacks; a
  // name changed on one side has to change on the other.
  type.Method("CallbackThemeOpenInfo", &CatBoxPopSetter::OpenInfo);
  type.Method("CallbackRareOpenInfo", &CatBoxPopSetter::OpenInfo);
  type.Method("CallbackClickedBonus", &CatBoxPopSetter::CallbackClickedBonus);
  type.Method("CallbackBuyEnd", &CatBoxPopSetter::CallbackBuyEnd);
  type.Method("ClosedRescuePop", &CatBoxPopSetter::ClosedRescuePop);
  // OpenRescuePop builds this name as "Closed" plus the prefab's name, so both rescue popups need
  // an entry, though they share one method.
  type.Method("ClosedRescuePop_Oona", &CatBoxPopSetter::ClosedRescuePop);
}

void CatBoxPopSetter::Init() {
  title->text = UIText("CatBox");
  Placement belowNotch = viewPort->GetPlacement();
  belowNotch.sizeDelta.y -= Utility::saftyTopH;
  // Keeps the bottom edge in place. With 100 to spare and a pivot of 0.5, the smaller height draws
  // top and bottom in by 50 each; moving down by 50 puts the bottom back and leaves the top 100
  // lower.
  belowNotch.anchoredPosition.y -= Utility::saftyTopH * belowNotch.pivot.y;
  viewPort->SetPlacement(belowNotch);
  LoadTheme();
  PlaySfx(SoundCode::SFX_4);
}

// ---- The two views

void CatBoxPopSetter::SwitchView(void (CatBoxPopSetter::*load)()) {
  PlaySfx(SoundCode::SFX_2);
  (this->*load)();
  // Only a change of view goes back to the top. CallbackBuyEnd calls the loaders directly, so the
  // list stays where the player had scrolled it.
  popupParent->SetAnchoredY(0);
}

void CatBoxPopSetter::LoadTheme() {
  BeginView(true);
  // The headers come first, because a tile that finds no group is left out.
  for (const CatThemePriceData& theme : DBManager::Instance().GetCatThemePriceList()) CreateThemeItem(theme);
  // The index runs on through both loops' cats, also those left out, and sets how long each tile
  // waits for its picture.
  for (int idx = 0; const NewCats& cat : BoxManager::Instance().GetNewCats_ListAll()) CreateThemeObject(cat, idx++);
}

void CatBoxPopSetter::LoadRare() {
  BeginView(false);
  for (int grade = kHighestRarity; grade >= 1; --grade) CreateRareItem(grade);
  for (int idx = 0; const NewCats& cat : BoxManager::Instance().GetNewCats_ListAll()) CreateRareObject(cat, idx++);
}

void CatBoxPopSetter::BeginView(bool isByTheme) {
  // A leftover entry would do harm: emplace keeps the old value for a key that exists, so new
  // tiles would go to a header of the view that is being cleared.
  groups.clear();
  Utility::ClearActiveChilds(*popupParent);
  btnSortTheme->SetActive(!isByTheme);
  btnSortRare->SetActive(isByTheme);

  const size_t collected = BoxManager::Instance().GetNewCats_List_InHome().size();
  const size_t all = BoxManager::Instance().GetNewCats_List().size();
  catCounter->text = fmt::format("{}/{}", collected, all);
  // Three cats of twelve fill 0.25. With no cats at all the bar is empty instead of dividing by
  // zero.
  bar->fillAmount = all > 0 ? static_cast<float>(collected) / static_cast<float>(all) : 0;
}

void CatBoxPopSetter::CreateThemeItem(const CatThemePriceData& theme) {
  auto& header = AddItem<CatBoxPopItem_ThemeSetter>(*prefThemeItem, popupParent, theme.ThemeID);
  header.Init(theme, &Object(), "CallbackClickedBonus");
  groups.emplace(theme.ThemeID, header.Object());
}

void CatBoxPopSetter::CreateRareItem(int grade) {
  const auto& header = AddItem<CatBoxPopItem_RareSetter>(*prefRareItem, popupParent, std::to_string(grade));
  header.Init(grade);
  groups.emplace(std::to_string(grade), header.Object());
}

void CatBoxPopSetter::CreateThemeObject(const NewCats& cat, int idx) {
  const auto group = groups.find(cat.ThemeID);
  if (group == groups.end()) return;
  auto& header = group->second->Require<CatBoxPopItem_ThemeSetter>();
  AddItem<CatBoxPopObjSetter>(*prefObj, header.GetObjRoot(), cat.CatID)
      .Init(idx, &Object(), "CallbackThemeOpenInfo", cat, true);
  // The tile is made for every cat of the theme, but only one at home counts towards the bonus.
  if (cat.Home == 1) header.CountUp();
}

void CatBoxPopSetter::CreateRareObject(const NewCats& cat, int idx) {
  const auto group = groups.find(std::to_string(cat.Rare));
  if (group == groups.end()) return;
  AddItem<CatBoxPopObjSetter>(*prefObj, group->second->Require<CatBoxPopItem_RareSetter>().GetObjRoot(), cat.CatID)
      .Init(idx, &Object(), "CallbackRareOpenInfo", cat, false);
}

// ---- What the tiles, the headers and the popups report

void CatBoxPopSetter::OpenInfo(const std::string& cat_id) {
  // There is no fallback for an unknown id. The tiles were made from the save's own cats, so their
  // ids are expected to be found.
  const NewCats cat = BoxManager::Instance().GetNewCats(cat_id).value();
  cat.Home == 1 ? CreateCatInfoPop(cat) : CreateClosedCatPop(cat);
}

// Does not ask whether the bonus is due; the header sends its id only while IsReady holds.
void CatBoxPopSetter::CallbackClickedBonus(const std::string& theme_id) {
  const auto themes = DBManager::Instance().GetCatThemePriceList();
  const auto theme = std::ranges::find(themes, theme_id, &CatThemePriceData::ThemeID);
  if (theme == themes.end()) return;
  // Drawn once, before the transaction, so that what is stored and what is shown are the same
  // prize.
  const Prize bonus = Prize::Draw(theme->Item, theme->EA);

  // The mark that the theme is paid and the prize itself go into one commit, so neither is saved
  // without the other. When it is refused, only a sound plays and no prize is shown.
  SaveTransaction claim;
  BoxManager::Instance().AddUserPriced(theme_id, theme->Item, theme->EA);
  bonus.Store();
  if (!claim.Commit()) return PlaySfx(SoundCode::SFX_9);
  ShowBonus(bonus, *theme);
}

// The theme button is active only while the rarity view is open, so it tells which view to build
// again with the changed cat.
void CatBoxPopSetter::CallbackBuyEnd() { btnSortTheme->IsActive() ? LoadRare() : LoadTheme(); }

void CatBoxPopSetter::ClosedRescuePop() { DebugLog("--ClosedRescuePop in {}", Object().Name()); }

// ---- The popups over the album

void CatBoxPopSetter::ShowBonus(const Prize& bonus, const CatThemePriceData& row) const {
  // Comes before the other cases, so a prize that lacks its cat gets the notice and is not logged
  // as collected.
  if (bonus.LacksCat()) {
    CreateLowCoinNoticePop();
  } else if (!bonus.cat.empty()) {
    PlaySfx(SoundCode::SFX_24);
    // The item's name chooses between the two rescue popups; the cat itself was settled by the
    // draw.
    row.Item == "SPCat" ? CreateRescuePop_Oona(bonus.cat) : CreateRescuePop(bonus.cat);
    FirebaseManager::Instance().CatCollect(bonus.cat);
  } else if (row.Item == "Coin" || row.Item == "Catfood") {
    PlaySfx(SoundCode::SFX_24);
    CreateOonaBonusPop(row);
  }
}

void CatBoxPopSetter::OpenRescuePop(const std::string& name, const std::string& cat_id) const {
  // For "RescuePop_Oona" the callback becomes "ClosedRescuePop_Oona", which Describe has to know.
  OpenPopup<RescuePopSetter>(Utility::GetPrefabs_GamePopup(name), Object().Parent(), cat_id)
      .SetCallback(&Object(), "Closed" + name);
}

void CatBoxPopSetter::CreateOonaBonusPop(const CatThemePriceData& row) const {
  OpenPopup<OonaBonusPopSetter>(prefOonaBonus, Object().Parent(), row.Item, row.EA);
}

void CatBoxPopSetter::CreateCatInfoPop(const NewCats& cat) const {
  // The album hands itself over as the receiver, so that a lesson bought in the popup leads to
  // CallbackBuyEnd and a fresh list.
  OpenPopup<CatInfoPopSetter>(prefInfo, Object().Parent(), &Object(), "CallbackBuyEnd", cat);
}

void CatBoxPopSetter::CreateClosedCatPop(const NewCats& cat) const {
  OpenPopup<ClosedCatPopSetter>(prefClosed, Object().Parent(), cat);
}

void CatBoxPopSetter::CreateLowCoinNoticePop() const { OpenNotice<LowCoinNoticePopSetter>(prefNoCat, "NoCat"); }

}  // namespace oona
