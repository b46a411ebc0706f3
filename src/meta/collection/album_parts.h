#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/content_records.h"
#include "data/save_records.h"
#include "engine/resources/sprite.h"
#include "engine/scene/scene_object.h"

// What the album's popups, tiles and rows draw alike.
namespace oona {

class Graphic;
class Image;

/// Adds a copy of `prefab` to a list and returns its controller.
template <class Setter>
Setter& AddItem(const SceneObject& prefab, SceneObject* list, std::string name) {
  SceneObject& item = prefab.Instantiate(list);
  item.SetName(std::move(name));
  return item.Require<Setter>();
}

/// `sprites` are by rarity, from 1. A rarity without one leaves the image as it is.
void ShowRarity(Image& image, const std::vector<Sprite>& sprites, int rare);
Sprite ThumbOf(const CatImgData& pictures);
/// The sitting cat, at the size that the content gives it.
void ShowThumb(Image& image, const CatImgData& pictures);
/// A marble for each action that the cat has: coloured once it is learned.
void ShowMarbles(const std::vector<Ref<Image>>& marbles, const std::vector<Sprite>& marbleImgs, const NewCats& cat);
/// Fades what is out of the player's reach.
void SetLit(Graphic& graphic, bool isLit);

}  // namespace oona
