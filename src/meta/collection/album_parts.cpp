/*
 * Holds the drawing rules that the album's tiles, rows and popups share, as free functions that
 * write straight into the images they are given.
 */
#include "meta/collection/album_parts.h"

#include "engine/ui/image.h"

namespace oona {

void ShowRarity(Image& image, const std::vector<Sprite>& sprites, int rare) {
  if (rare >= 1 && rare <= std::ssize(sprites)) image.sprite = sprites[rare - 1];
}

Sprite ThumbOf(const CatImgData& pictures) { return Sprite::Load("Sprites/CatBig/" + pictures.Thumb); }

void ShowThumb(Image& image, const CatImgData& pictures) {
  image.sprite = ThumbOf(pictures);
  image.Object().SetSize({pictures.ThumbW, pictures.ThumbH});
}

void ShowMarbles(const std::vector<Ref<Image>>& marbles, const std::vector<Sprite>& marbleImgs, const NewCats& cat) {
  for (int slot = 0; slot < NewCats::kIdleSlots; ++slot) {
    Image& marble = *marbles.at(slot);
    // A cat that is not at home shows no marbles, whatever its slots hold. Colour 0 picks a sprite
    // too, so marbleImgs needs an entry at 0.
    marble.Object().SetActive(cat.Home == 1 && cat.IdleOf(slot) != 0);
    marble.sprite = marbleImgs.at(cat.ColorOf(slot));
  }
}

void SetLit(Graphic& graphic, bool isLit) { graphic.color.a = isLit ? 1 : 0.5F; }

}  // namespace oona
