/*
 * Looks up the text for an id and puts it in the label that the type's description marks as
 * required.
 */
#include "app/services/ads_notice_pop_setter.h"

#include "data/content_text.h"
#include "engine/ui/text.h"

namespace oona {

void AdsNoticePopSetter::Describe(Type<AdsNoticePopSetter>& type) {
  type.Field("comment", &AdsNoticePopSetter::comment).Required();
}

void AdsNoticePopSetter::Init(const std::string& text_id) { comment->text = UIText(text_id); }

}  // namespace oona
