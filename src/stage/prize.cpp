/*
 * Settles a prize in two steps: Draw picks the cat straight away, and Store saves that same cat or
 * adds the count to a balance, so the result can be shown before it is written.
 */
#include "stage/prize.h"

#include "data/box_manager.h"
#include "data/draws.h"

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

}  // namespace oona
