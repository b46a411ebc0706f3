/*
 * Sets the texts of the channel popup and opens a channel's link when its item is tapped.
 */
#include "meta/menus/channel_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "engine/device/devices.h"
#include "engine/ui/text.h"

namespace oona {

void ChannelPopSetter::Describe(Type<ChannelPopSetter>& type) {
  type.Field("title", &ChannelPopSetter::title).Required();
  type.Field("close", &ChannelPopSetter::close).Required();
}

void ChannelPopSetter::Init() const {
  title->text = UIText("Tov_Channel");
  close->text = UIText("Close");
  PlaySfx(SoundCode::SFX_4);
}

void ChannelPopItemSetter::Describe(Type<ChannelPopItemSetter>& type) {
  // The link belongs to the item's own data, so several channels can share this class, and one
  // without a link breaks the requirement.
  type.Field("linkUrl", &ChannelPopItemSetter::linkUrl).Required();
  type.Method("ClickedChannel", &ChannelPopItemSetter::ClickedChannel);
}

void ChannelPopItemSetter::ClickedChannel() { Device().system.OpenLink(linkUrl); }

}  // namespace oona
