/*
 * Registers the component types of the menu popups, the item rows of the shop and channel popups
 * included, with the given registry.
 */
#include "meta/menus/menu_types.h"

#include "meta/menus/channel_pop_setter.h"
#include "meta/menus/quit_pop_setter.h"
#include "meta/menus/setting_pop_setter.h"
#include "meta/menus/shop_pop_setter.h"

namespace oona {

void RegisterMenuTypes(TypeRegistry& types) {
  types.Add<ShopPopSetter, ShopPopItemSetter, SettingPopSetter, GameInfoPopSetter, ChannelPopSetter,
            ChannelPopItemSetter, QuitPopSetter>();
}

}  // namespace oona
