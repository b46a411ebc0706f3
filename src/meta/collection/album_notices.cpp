/*
 * Fills the texts of the notices over the album. Each Init looks its texts up by id, and the close
 * button comes from the shared base, whose description the derived types take over with Extends.
 */
#include "meta/collection/album_notices.h"

#include "data/content_text.h"
#include "engine/ui/text.h"

namespace oona {

void AlbumPopup::Describe(Type<AlbumPopup>& type) {
  type.Field("comment", &AlbumPopup::comment).Required();
  type.Method("ClickedClose", &AlbumPopup::ClickedClose);
}

void LowCoinNoticePopSetter::Init(std::string_view text_id) const { comment->text = UIText(text_id); }

void DearLvLowPopSetter::Describe(Type<DearLvLowPopSetter>& type) {
  type.Extends<AlbumPopup>();
  type.Field("helpTitle", &DearLvLowPopSetter::helpTitle).Required();
}

void DearLvLowPopSetter::Init() const {
  comment->text = UIText("DearLvLow");
  helpTitle->text = UIText("HowToDearLv");
}

}  // namespace oona
