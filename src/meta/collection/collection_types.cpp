/*
 * Registers the component types of the cat collection, its popups, rows and notices, in one call.
 */
#include "meta/collection/collection_types.h"

#include "meta/collection/cat_box_items.h"
#include "meta/collection/cat_box_pop_setter.h"
#include "meta/collection/cat_info_pop_item_setter.h"
#include "meta/collection/cat_info_pop_setter.h"
#include "meta/collection/closed_cat_pop_setter.h"

namespace oona {

// A new component of the collection has to join this list to be registered here.
void RegisterCollectionTypes(TypeRegistry& types) {
  types.Add<CatBoxPopSetter, CatBoxPopItem_ThemeSetter, CatBoxPopItem_RareSetter, CatBoxPopObjSetter,
            ClosedCatPopSetter, ClosedCatPopItemSetter, CatInfoPopSetter, CatInfoPopItemSetter, LowCoinNoticePopSetter,
            NoCatNoticePopSetter, DearLvLowPopSetter>();
}

}  // namespace oona
