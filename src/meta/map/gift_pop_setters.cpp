/*
 * Fills in the two result popups for prizes, one for a win and one for a loss. Neither changes the
 * save: the win popup only shows the code and amount it is given.
 */
#include "meta/map/gift_pop_setters.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "engine/core/text_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {

void GiftPopSetter::Describe(Type<GiftPopSetter>& type) {
  type.Field("title", &GiftPopSetter::title).Required();
  type.Field("giftCount", &GiftPopSetter::giftCount).Required();
  type.Field("comment", &GiftPopSetter::comment).Required();
  type.Field("giftIcon", &GiftPopSetter::giftIcon).Required();
  type.Method("Close", &GiftPopSetter::Close);
}

// The code serves as both file name and text key: "Catfood" with 5 loads Sprites/Gift/Catfood,
// shows "+5" and uses the text "GotCatfood".
void GiftPopSetter::Init(const std::string& item_code, int gift_ea) const {
  title->text = UIText("Congratulations");
  giftIcon->sprite = Sprite::Load("Sprites/Gift/" + item_code);
  giftCount->text = FormatText("+{0}", gift_ea);
  // Another code still sets the icon path and the count, but leaves the comment as it was.
  if (item_code == "Catfood" || item_code == "IQ" || item_code == "SPCat") {
    comment->text = UIText("Got" + item_code, gift_ea);
  }
}

void GiftPopSetter::Close() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  // Answers without a message, unlike the gift offer, which passes its key.
  AnswerAndFinish();
}

void GiftLosePopSetter::Describe(Type<GiftLosePopSetter>& type) {
  type.Field("title", &GiftLosePopSetter::title).Required();
  type.Field("comment", &GiftLosePopSetter::comment).Required();
}

void GiftLosePopSetter::Init() const {
  title->text = UIText("Fail");
  comment->text = UIText("NextAgain");
}

}  // namespace oona
