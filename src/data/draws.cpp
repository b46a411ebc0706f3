/*
 * Picks a cat in proportion to its weight.
 */
#include "data/draws.h"

#include "data/box_manager.h"

namespace oona {

std::string DrawCat(CatPool pool) {
  BoxManager& box = BoxManager::Instance();
  const std::vector<NewCats> cats = pool == CatPool::Fixed ? box.GetNewCats_List_Fixed() : box.GetNewCats_List_SP();
  const int total = pool == CatPool::Fixed ? box.GetNewCats_SumDraw_Fixed() : box.GetNewCats_SumDraw_SP();
  if (cats.empty() || total < 1) return "";

  int rest = Random::Range(0, total);
  for (const NewCats& cat : cats) {
    if (rest < cat.Draw) return cat.CatID;
    rest -= cat.Draw;
  }
  // Reached when the draw falls beyond the listed weights: with 30 and 20 in a total of 60, draws
  // from 50 up give none.
  return "";
}

}  // namespace oona
