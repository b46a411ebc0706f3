/*
 * Covers the home's decoration: background tiles, the photo frame and the grandmother figures.
 * Each tile asks the live HomeSceneManager every step whether it is in view. The frame and the
 * figures wait for calls by method name.
 */
#include "meta/home/home_scenery.h"

#include "engine/ui/image.h"
#include "meta/home/home_scene_manager.h"

namespace oona {

void HomeBgSpriteSetter::Describe(Type<HomeBgSpriteSetter>& type) {
  type.Field("mySprite", &HomeBgSpriteSetter::mySprite).Required();
}

// Looked up once on the tile's own object, since OnLateUpdate uses it every step.
void HomeBgSpriteSetter::OnStart() { myImage = Object().Require<Image>(); }

void HomeBgSpriteSetter::OnLateUpdate() {
  myImage->SetEnabled(HomeSceneManager::Live().IsInView(Object()));
  // Reads the flag set just above, so a tile out of view has no sprite, and gets mySprite back on
  // return.
  myImage->sprite = myImage->IsEnabled() ? mySprite : Sprite();
}

void HomeFrameCloser::Describe(Type<HomeFrameCloser>& type) {
  type.Field("body", &HomeFrameCloser::body).Required();
  type.Method("EndFrame", &HomeFrameCloser::EndFrame);
}

void HomeFrameCloser::EndFrame() { body->ClickedPhotoOpen(); }

void GrandMotherSetter::Describe(Type<GrandMotherSetter>& type) {
  type.Field("grandMotherImg", &GrandMotherSetter::grandMotherImg).Required();
  type.Method("StartFadeIn", &GrandMotherSetter::StartFadeIn);
  type.Method("EndFadeOut", &GrandMotherSetter::EndFadeOut);
}

void GrandMotherSetter::StartFadeIn() { grandMotherImg->SetEnabled(true); }
void GrandMotherSetter::EndFadeOut() { grandMotherImg->SetEnabled(false); }

}  // namespace oona
