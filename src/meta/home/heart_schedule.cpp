// The part of HomeSceneManager that deals the affection hearts, anew for each period.

#include "app/utility.h"
#include "data/box_manager.h"
#include "data/global.h"
#include "meta/home/cat_heart_setter.h"
#include "meta/home/home_cat_setter.h"
#include "meta/home/home_scene_manager.h"

namespace oona {
namespace {

constexpr int kPeriodSeconds = 5 * 60;
constexpr int kTestPeriodSeconds = 10;
// The division rounds down, so 12 cats at home get 2 hearts; fewer than 5 still get 1.
constexpr size_t kCatsPerHeart = 5;

bool HasCome(const std::string& time) { return DateTime::Now() >= Utility::ReturnDate(time); }

}  // namespace

void HomeSceneManager::InitHearts() {
  const std::vector<DearCats> slots = BoxManager::Instance().GetDearCatsList();
  // DealHearts writes the same time to each slot it fills, so the first one tells when the period
  // ends.
  if (slots.empty() || HasCome(slots.front().DearTime)) {
    BeginHeartPeriod();
  } else {
    nextDearTime = slots.front().DearTime;
    for (const DearCats& slot : slots) {
      // Takes up the hearts of a running period again. A cat that is listed twice gets one heart.
      if (slot.UsedDear == 1 && !HasHeart(slot.CatID)) heartCats.push_back(slot.CatID);
    }
  }
  DealHearts();
  StartRoutine(DearCheckTimer());
}

void HomeSceneManager::BeginHeartPeriod() {
  // Kept as text because it goes into the save, from which HasCome parses it on a later visit.
  nextDearTime = DateTime::Now().AddSeconds(Global::isDearTimeTest ? kTestPeriodSeconds : kPeriodSeconds).ToString();
  heartCats.clear();
  std::vector<NewCats> cats = BoxManager::Instance().GetNewCats_List_InHome();
  const size_t count = std::max<size_t>(1, cats.size() / kCatsPerHeart);
  // A drawn cat leaves the list, so none is drawn twice. With nobody at home the loop ends at once
  // and no heart is dealt.
  while (heartCats.size() < count && !cats.empty()) {
    const auto drawn = cats.begin() + Random::Range(0, static_cast<int>(cats.size()));
    heartCats.push_back(drawn->CatID);
    cats.erase(drawn);
  }
}

// Needs heartCats and nextDearTime to be set. It hangs a heart on each chosen cat, found by its
// object's name, and then saves the deal for the next visit.
void HomeSceneManager::DealHearts() const {
  for (const HomeCatSetter* cat : catRoot->GetAllInChildren<HomeCatSetter>()) {
    if (!HasHeart(cat->Object().Name())) continue;
    SceneObject& heart = catHeart->Instantiate(&cat->Object());
    heart.SetAnchoredPosition({0, 0});
    heart.Require<CatHeartSetter>().Init(cat->Object());
  }
  int slot = 0;
  for (const std::string& catId : heartCats) BoxManager::Instance().SetDearCats(slot++, catId, nextDearTime);
}

bool HomeSceneManager::HasHeart(const std::string& catId) const { return std::ranges::count(heartCats, catId) > 0; }

Routine HomeSceneManager::DearCheckTimer() {
  while (true) {
    co_await Seconds(1);
    if (!HasCome(nextDearTime)) continue;
    // Unused hearts go before the new deal, or a cat that is drawn again would carry two.
    for (const CatHeartSetter* heart : catRoot->GetAllInChildren<CatHeartSetter>()) heart->Object().Destroy();
    BeginHeartPeriod();
    DealHearts();
  }
}

}  // namespace oona
