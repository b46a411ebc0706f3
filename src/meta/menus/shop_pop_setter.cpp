/*
 * Fills the shop popup and runs the ad row in it. ShopPopSetter clears the list and builds a row
 * from the Ads record, and the row's Init starts a timer routine. A tap requests an ad only while
 * no rest is running; a reward saves the Catfood, puts a new end of rest in Global::shopAdsTime
 * and restarts the timer. The rest is measured against the clock, not counted by the row, so it
 * also passes while the popup is closed.
 */
#include "meta/menus/shop_pop_setter.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "data/global.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/map/main_scene_manager.h"

namespace oona {
namespace {

// shopAdsTime is the moment the rest ends, kept as text. Once it has passed the result is zero or
// below, which the callers take as ready.
int64_t SecondsOfRestLeft() { return Utility::ReturnDate(Global::shopAdsTime) - DateTime::Now(); }

}  // namespace

void ShopPopSetter::Describe(Type<ShopPopSetter>& type) {
  type.Field("popupParent", &ShopPopSetter::popupParent).Required();
  type.Field("prefItem", &ShopPopSetter::prefItem).Required();
  type.Field("title", &ShopPopSetter::title).Required();
  type.Field("close", &ShopPopSetter::close).Required();
}

void ShopPopSetter::Init() const {
  title->text = UIText("Shop");
  close->text = UIText("Close");
  // Clearing comes first, or a repeated Init would add a second Ads row beside the old one.
  Utility::ClearActiveChilds(*popupParent);
  for (const ShopData& row : DBManager::Instance().GetShopDataList()) {
    if (row.ID == "Ads") CreateShopItem(row);
  }
  PlaySfx(SoundCode::SFX_4);
}

void ShopPopSetter::CreateShopItem(const ShopData& data) const {
  SceneObject& item = prefItem->Instantiate(popupParent);
  item.SetName(data.ID);
  item.Require<ShopPopItemSetter>().Init(data);
}

void ShopPopItemSetter::Describe(Type<ShopPopItemSetter>& type) {
  type.Extends<AdRequesterFor>();
  type.Field("icon", &ShopPopItemSetter::icon).Required();
  type.Field("title", &ShopPopItemSetter::title).Required();
  type.Field("cost", &ShopPopItemSetter::cost).Required();
  type.Field("buyBtn", &ShopPopItemSetter::buyBtn).Required();
  type.Field("adsTime", &ShopPopItemSetter::adsTime).Required();
  type.Field("adsTimer", &ShopPopItemSetter::adsTimer).Required();
  type.Method("ClickedShopItem", &ShopPopItemSetter::ClickedShopItem);
}

void ShopPopItemSetter::Init(const ShopData& row) {
  data = row;
  icon->sprite = Sprite::Load("Sprites/Shop/" + data.Icon);
  title->text = data.Text_Kr;
  cost->text = UIText("AdsFree");
  Restart(coTimer, StartTimer());
}

void ShopPopItemSetter::OnEnable() {
  // Before Init there is neither a timer nor row data, so an earlier enabling does nothing.
  if (coTimer) Restart(coTimer, StartTimer());
}

void ShopPopItemSetter::ClickedShopItem() {
  PlaySfx(SoundCode::SFX_2);
  // The timer hides the button only at its own passes, so the clock is asked again here.
  if (SecondsOfRestLeft() <= 0) RequestAd();
}

void ShopPopItemSetter::OnAdFailure() { PlaySfx(SoundCode::SFX_9); }

void ShopPopItemSetter::OnAdReward() {
  SaveTransaction reward;
  const int catfood = BoxManager::Instance().AddHavings(HaveID::Catfood, data.Catfood);
  // A failed commit ends here with the failure sound. No rest has been set, so the ad can be
  // requested again.
  if (!reward.Commit()) return PlaySfx(SoundCode::SFX_9);

  PlaySfx(SoundCode::SFX_8);
  // Has to precede the restart: StartTimer checks this time first, and with an expired one it
  // would end without a countdown.
  Global::shopAdsTime = DateTime::Now().AddMinutes(Global::SHOP_ADS_TIMER_GAP).ToString();
  Restart(coTimer, StartTimer());
  MainSceneManager::Live().RefreshCatFood(catfood);
  FirebaseManager::Instance().AddCatfood(FormatText("ShopAds_{0}", data.Catfood));
  FirebaseManager::Instance().AdsRewarded("Shop");
}

Routine ShopPopItemSetter::StartTimer() {
  while (SecondsOfRestLeft() > 0) {
    SetResting(true);
    SetTimer(SecondsOfRestLeft());
    co_await Seconds(0.2F);
  }
  SetResting(false);
}

void ShopPopItemSetter::SetTimer(int64_t seconds) const {
  // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown as 02:05.
  adsTimer->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void ShopPopItemSetter::SetResting(bool isResting) const {
  buyBtn->SetActive(!isResting);
  adsTime->SetActive(isResting);
}

}  // namespace oona
