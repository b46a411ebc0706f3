#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace oona {
class SceneObject;
}

// What a playtest can see of the running game.
namespace oona::playtest {

/// An active object, as it is at one moment.
struct Seen {
  std::string path;
  Rect rect;
  bool takesInput = false;
  std::optional<std::string> text;
  std::optional<std::string> sprite;

  /// `name` is the object's name or a longer end of its path. With a leading "/" it is the whole path.
  bool IsCalled(std::string_view name) const;
};

/// Whether `path` ends in the whole names of `suffix`.
bool EndsInNames(std::string_view path, std::string_view suffix);

/// "Title", "Main", "Home", "Game" or "Loading".
std::string SceneName();

/// Every active object, in drawing order.
std::vector<Seen> SeeAll();
std::vector<Seen> SeeAll(std::string_view name);
/// Refuses a name that fits no active object, or several.
Seen SeeOne(std::string_view name);

/// The popups that are open, from the top down.
std::vector<SceneObject*> OpenPopups();
/// The first of those, or none.
SceneObject* TopPopup();

/// The point on the logical screen that a TARGET means.
Vec2 Locate(const std::string& target);

}  // namespace oona::playtest
