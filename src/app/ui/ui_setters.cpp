/*
 * Small components that each set one property of an interface element. The two syncers poll their
 * source on every update, TextSetter and UI_ImageSubSetter act once at start, and SpritePaster
 * waits to be called.
 */
#include "app/ui/ui_setters.h"

#include "data/content_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace oona {

void ImageEnableSyncer::Describe(Type<ImageEnableSyncer>& type) {
  type.Field("target", &ImageEnableSyncer::target).Required();
  type.Field("changeTarget", &ImageEnableSyncer::changeTarget).Required();
}

// Polling follows the source whoever switches it, with no event needed.
void ImageEnableSyncer::OnUpdate() { changeTarget->SetEnabled(target->IsEnabled()); }

void ImageLabelToggle::Describe(Type<ImageLabelToggle>& type) {
  type.Field("toggle", &ImageLabelToggle::toggle).Required();
  type.Field("onLabel", &ImageLabelToggle::onLabel).Required();
}

void ImageLabelToggle::OnUpdate() { onLabel->SetEnabled(toggle->IsOn()); }

void SpritePaster::Describe(Type<SpritePaster>& type) {
  type.Field("copy", &SpritePaster::copy).Required();
  type.Field("paste", &SpritePaster::paste).Required();
  type.Method("PasteSprite", &SpritePaster::PasteSprite);
}

// A single assignment: if the source's sprite changes later, this must be called again.
void SpritePaster::PasteSprite() { paste->sprite = copy->sprite; }

void TextSetter::Describe(Type<TextSetter>& type) { type.Field("textID", &TextSetter::textID).Required(); }

// The label must be on the same object. A textID changed after the start is not looked up again.
void TextSetter::OnStart() { Object().Require<Text>().text = UIText(textID); }

void UI_ImageSubSetter::Describe(Type<UI_ImageSubSetter>& type) {
  type.Field("alphaHitTestMinimumThreshold", &UI_ImageSubSetter::alphaHitTestMinimumThreshold);
}

void UI_ImageSubSetter::OnStart() { Object().Require<Image>().alphaHitThreshold = alphaHitTestMinimumThreshold; }

}  // namespace oona
