/*
 * Builds the scene objects of a template from its expanded document. BuildObject walks the tree
 * and sets each object's own values, while AddComponents notes every attached component in
 * `blanks` with a copy of its fields. Build then works through `blanks`, which must not change
 * from there on, since the collected checks refer to nodes kept in it. A builder serves one Build,
 * as `blanks` is not cleared.
 */
#include "engine/resources/template_builder.h"

#include <fmt/core.h>

#include <array>

#include "engine/resources/resources.h"
#include "engine/resources/template_expander.h"
#include "engine/resources/validator.h"

namespace oona {
namespace {

// `use` and `change` are absent because the expander has already carried them out. A new key needs
// an entry here as well as code that reads it.
constexpr std::array<std::string_view, 10> kObjectKeys{"name",   "active", "children", "at",       "size",
                                                       "anchor", "pivot",  "inset",    "rotation", "scale"};

struct NamedAnchors {
  std::string_view name;
  Rect anchors;
};

// The corners are the lowest and the highest point, with y growing upwards: `top` is the single
// point (0.5, 1), while `fill-top` runs from (0, 1) to (1, 1), the whole upper edge.
constexpr std::array<NamedAnchors, 16> kNamedAnchors{{
    {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5F}, {1, 0.5F}}},
    {"fill-y", {{0.5F, 0}, {0.5F, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
}};

/// A name, a point `[x, y]`, or two corners `[x0, y0, x1, y1]`.
Rect ParseAnchors(const Node& node) {
  if (node.IsList()) {
    const auto [x0, y0, x1, y1] = ParseAs<Insets>(node);
    return {{x0, y0}, {x1, y1}};
  }
  const auto* const named = std::ranges::find(kNamedAnchors, node.Text(), &NamedAnchors::name);
  if (named == kNamedAnchors.end()) node.Fail(fmt::format("unknown anchor \"{}\"", node.Text()));
  return named->anchors;
}

template <class T>
void ParseIfGiven(T& value, const Node& object, std::string_view key) {
  if (const Node* node = object.Find(key)) Parse(value, *node);
}

/// An object with a size sits in the middle of its parent and one without fills it, unless its anchor
/// says otherwise.
Placement ParsePlacement(const Node& object) {
  Placement placement;
  if (const Node* anchor = object.Find("anchor")) {
    const Rect anchors = ParseAnchors(*anchor);
    placement.anchorMin = anchors.min;
    placement.anchorMax = anchors.max;
  } else if (object.Find("size")) {
    placement.anchorMin = placement.anchorMax = {0.5F, 0.5F};
  }
  // A pivot takes the same forms as an anchor and uses the middle: `fill` gives (0.5, 0.5).
  if (const Node* pivot = object.Find("pivot")) placement.pivot = ParseAnchors(*pivot).Center();
  ParseIfGiven(placement.anchoredPosition, object, "at");
  ParseIfGiven(placement.sizeDelta, object, "size");
  ParseIfGiven(placement.scale, object, "scale");
  ParseIfGiven(placement.rotation, object, "rotation");

  Insets inset;
  ParseIfGiven(inset, object, "inset");
  // The pivot must be known by now. With left 10, right 30, bottom 5, top 15 and a pivot of (0.5,
  // 0.5), the size shrinks by (40, 20) and the position moves by (10, 5) - (20, 10) = (-10, -5),
  // so an object that fills its parent keeps 10 free on the left and 30 on the right.
  const Vec2 taken(inset.left + inset.right, inset.bottom + inset.top);
  placement.sizeDelta -= taken;
  placement.anchoredPosition += Vec2(inset.left, inset.bottom) - taken * placement.pivot;
  return placement;
}

}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::Build(std::string_view path, const Node& namedAt) {
  std::unique_ptr<SceneObject> root(new SceneObject(""));
  const Node& document = resources.RequireDocument(path, namedAt);
  BuildObject(*root, ExpandTemplate(document, resources));
  // This asks the file's own document, so a name that came in through `use` gives way to the last
  // step of the path: Prefabs/Game/Game7 is called Game7.
  if (!document.Find("name")) root->name = path.substr(path.rfind('/') + 1);

  std::vector<std::function<void()>> checks;
  for (const auto& [component, fields] : blanks) {
    Reader reader(checks, component->Object());
    // ReadFields takes an untyped pointer, and dynamic_cast to void* yields the start of the
    // complete object, whatever its base classes.
    component->GetType().ReadFields(dynamic_cast<void*>(component), fields, reader);
  }
  for (const auto& check : checks) check();
  for (const auto& [component, fields] : blanks) component->Validate(Validator(fields));
  return root;
}

void TemplateBuilder::BuildObject(SceneObject& object, const Node& node) {
  ParseIfGiven(object.name, node, "name");
  ParseIfGiven(object.isActive, node, "active");
  object.placement = ParsePlacement(node);
  for (const auto& [key, value] : node.Entries()) {
    if (IsComponentKey(key)) {
      AddComponents(object, key, value);
    } else if (std::ranges::count(kObjectKeys, key) == 0) {
      value.Fail(fmt::format("an object has no \"{}\"", key));
    }
  }
  if (const Node* children = node.Find("children")) {
    for (const Node* childNode : children->Items()) {
      auto* child = new SceneObject("Decor");
      child->Link(&object);
      BuildObject(*child, *childNode);
    }
  }
}

void TemplateBuilder::AddComponents(SceneObject& object, const std::string& typeName, const Node& node) {
  const TypeInfo* type = resources.Types().Find(typeName);
  if (!type) node.Fail(fmt::format("unknown component \"{}\"", typeName));
  // A list attaches one component for each item, a map just one.
  for (const Node* fields : node.Items()) {
    Blank& blank = blanks.emplace_back(Blank{&object.Attach(*type), *fields});
    ParseIfGiven(blank.component->isEnabled, *fields, "enabled");
    // The switch belongs to every component and is already read, so it is taken out of the copy
    // before ReadFields sees it.
    blank.fields.Erase("enabled");
  }
}

}  // namespace oona
