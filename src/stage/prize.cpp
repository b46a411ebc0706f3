#include "stage/prize.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/draws.h"
#include "stage/popups/prize_popups.h"

namespace oona {

Prize Prize::Draw(const std::string& item, int count) {
  if (item == "Cat") return {item, count, DrawCat(CatPool::Fixed)};
  if (item == "SPCat") return {item, count, DrawCat(CatPool::SP)};
  return {item, count};
}

bool Prize::LacksCat() const { return (item == "Cat" || item == "SPCat") && cat.empty(); }

void Prize::Store() const {
  BoxManager& box = BoxManager::Instance();
  if (!cat.empty()) box.SetNewCats_Home(cat);
  if (item == "Catfood") box.AddHavings(HaveID::Catfood, count);
  if (item == "Coin") box.AddHavings(HaveID::Coin, count);
  if (item == "IQ") box.AddHavings(HaveID::IQ, count);
}

void Prize::Present(SceneObject* popupParent, SceneObject& requester) const {
  if (!cat.empty()) {
    const std::string name = item == "SPCat" ? "RescuePop_Oona" : "RescuePop";
    PlaySfx(SoundCode::SFX_24);
    OpenPopup<RescuePopSetter>(Utility::GetPrefabs_GamePopup(name), popupParent, cat)
        .SetCallback(&requester, "Closed" + name);
    FirebaseManager::Instance().CatCollect(cat);
  } else if (item == "Catfood" || item == "Coin") {
    PlaySfx(SoundCode::SFX_24);
    OpenPopup<OonaBonusPopSetter>(Utility::GetPrefabs_GamePopup("OonaBonusPop"), popupParent, item, count);
  }
}

}  // namespace oona
