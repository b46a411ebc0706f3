/*
 * Turns the live scene tree into a flat list of snapshots and finds the object or point that a
 * command names. `SeeAll` walks the tree, its second form keeps the objects that fit a name,
 * `SeeOne` insists on a single fit, and `Locate` makes a point of it. The popup functions return
 * live objects instead of snapshots. No result is kept between calls, so each shows the game as it
 * is at that moment.
 */
#include "playtest/view.h"

#include <fmt/ranges.h>

#include <regex>

#include "app/ui/popup.h"
#include "engine/core/text_util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/words.h"

namespace oona::playtest {
namespace {

// Lists an object before its children. An inactive or doomed object hides its whole branch.
// `isReachable` is passed by value, so a group that lets touches through affects its own branch
// and not its siblings.
void Collect(const SceneObject& object, const std::string& path, bool isReachable, std::vector<Seen>& all) {
  if (!object.IsActive() || object.IsDoomed()) return;
  const CanvasGroup* group = object.ui.group;
  if (group && group->IsEnabled() && !group->blocksRaycasts) isReachable = false;

  // This reference is good only until the list grows, so the entry must be complete before the
  // loop over the children adds more.
  Seen& seen = all.emplace_back(Seen{path, object.WorldBounds()});
  if (const Graphic* graphic = object.ui.graphic; graphic && graphic->IsEnabled()) {
    seen.takesInput = isReachable && graphic->raycastTarget;
    if (const auto* label = dynamic_cast<const Text*>(graphic)) seen.text = label->text;
    if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->sprite) {
      seen.sprite = image->sprite.Path();
    }
  }
  for (const SceneObject* child : object.Children()) Collect(*child, path + '/' + child->Name(), isReachable, all);
}

}  // namespace

bool EndsInNames(std::string_view path, std::string_view suffix) {
  // "Canvas/ShopPanel/Buy" ends in "Buy" and "ShopPanel/Buy", but not in "Panel/Buy", where a "p"
  // stands before the suffix instead of a slash. Equal sizes are tested first, as there is then no
  // character before it.
  return path.ends_with(suffix) && (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/');
}

bool Seen::IsCalled(std::string_view name) const {
  // Paths are stored without a leading slash, so it is cut off before comparing.
  return name.starts_with('/') ? path == name.substr(1) : EndsInNames(path, name);
}

std::string SceneName() {
  const std::string_view name = Scenes::Get().ActiveName();
  // "TitleScene" becomes "Title". A name without "Scene" stays whole, because `rfind` then gives
  // `npos`.
  return std::string(name == "LoadScene" ? "Loading" : name.substr(0, name.rfind("Scene")));
}

std::vector<SceneObject*> OpenPopups() {
  std::vector<SceneObject*> open;
  for (const auto* popup : World::Get().Top().GetAllInChildren<UI_PopupBehaviour>()) {
    // Inserting at the front turns the order of the walk around, so the popup found last comes
    // first.
    if (popup->IsOpend()) open.insert(open.begin(), &popup->Object());
  }
  return open;
}

SceneObject* TopPopup() {
  const auto open = OpenPopups();
  return open.empty() ? nullptr : open.front();
}

std::vector<Seen> SeeAll() {
  std::vector<Seen> all;
  for (const SceneObject* root : World::Get().Top().Children()) Collect(*root, root->Name(), true, all);
  return all;
}

std::vector<Seen> SeeAll(std::string_view name) {
  std::vector<Seen> all = SeeAll();
  std::erase_if(all, [name](const Seen& seen) { return !seen.IsCalled(name); });
  return all;
}

Seen SeeOne(std::string_view name) {
  const std::vector<Seen> found = SeeAll(name);
  if (found.size() == 1) return found.front();
  if (found.empty()) throw Refusal("no active object is called \"{}\"", name);
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (const Seen& seen : found) paths.push_back(seen.path);
  // The paths in the refusal show which longer name would tell the objects apart.
  throw Refusal("\"{}\" fits {} objects: {}", name, paths.size(), fmt::join(paths, ", "));
}

Vec2 Locate(const std::string& target) {
  static const std::regex kPoint(R"((@?)(-?[\d.]+),(-?[\d.]+))");
  // The name is as short as the rest allows: "Slot-2+10,5" is "Slot-2" moved by 10,5, since "-2"
  // has no comma after it. In "Slot-10,5" the minus stays with the number.
  static const std::regex kOffset(R"((.+?)(?:\+|(?=-))(-?[\d.]+),\+?(-?[\d.]+))");
  std::smatch parts;
  // Both patterns keep x in group 2 and y in group 3, so this serves either match. They also let
  // through "1..2", which is why the parse is checked.
  const auto pair = [&] {
    const auto x = ParseFloat(parts.str(2));
    const auto y = ParseFloat(parts.str(3));
    if (!x || !y) throw Refusal("\"{}\" is not a target", target);
    return Vec2(*x, *y);
  };
  // With "@" the point counts from the middle: on a 540x960 screen "@10,-20" is 280,460. This
  // pattern must come first, because "@-10,20" would also fit the next one, as an object called
  // "@".
  if (std::regex_match(target, parts, kPoint)) return pair() + (parts.length(1) ? Screen::Size() / 2.0F : Vec2(0, 0));
  if (std::regex_match(target, parts, kOffset)) return pair() + SeeOne(parts.str(1)).rect.Center();
  return SeeOne(target).rect.Center();
}

}  // namespace oona::playtest
