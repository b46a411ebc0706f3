/*
 * Resolves `use` and `change` on plain nodes, before their scene objects are made. Expand starts
 * from the expanded form of the used document, or from an empty node, and Overlay lays the
 * object's own entries over it; children are expanded in turn as they are appended. The result is
 * a copy, so the cached documents stay as they were parsed.
 */
#include "engine/resources/template_expander.h"

#include "engine/core/text_util.h"
#include "engine/resources/resources.h"

namespace oona {
namespace {

class Expander {
 public:
  explicit Expander(Resources& resources) : resources(resources) {}

  Node Expand(const Node& object) {
    Node expanded;
    if (const Node* use = object.Find("use")) {
      // `inUse` holds only the chain now being expanded, so siblings may use the same template. If
      // a child in A uses A, the second round finds A in the chain and fails.
      if (std::ranges::count(inUse, use->Text()) > 0) use->Fail(fmt::format("{} uses itself", use->Text()));
      inUse.push_back(use->Text());
      expanded = Expand(resources.RequireDocument(use->Text(), *use));
      inUse.pop_back();
    }
    expanded.MoveTo(object);
    Overlay(expanded, object);
    return expanded;
  }

 private:
  void Overlay(Node& base, const Node& overrides) {
    // Changes come first, so that they cannot be confused by the children that are added.
    if (const Node* changes = overrides.Find("change")) {
      for (const auto& [path, change] : changes->Entries()) {
        if (change.Find("use")) change.Fail("a change cannot use a template");
        Overlay(FindDescendant(base, path, change), change);
      }
    }
    for (const auto& [key, value] : overrides.Entries()) {
      if (key == "children") {
        AppendChildren(base, value);
      } else if (IsComponentKey(key)) {
        OverlayComponent(base, key, value);
      } else if (key != "use" && key != "change") {
        base.Set(key, value);
      }
    }
  }

  void AppendChildren(Node& base, const Node& children) {
    if (!base.Find("children")) base.Set("children", Node());
    for (const Node* child : children.Items()) base.Find("children")->EditItems().push_back(Expand(*child));
  }

  static void OverlayComponent(Node& base, const std::string& key, const Node& fields) {
    Node* existing = base.Find(key);
    if (fields.IsNull()) {
      if (!existing) fields.Fail(fmt::format("there is no {0} to remove; write {0}: {{}} to add one", key));
      base.Erase(key);
    } else if (existing && existing->IsMap() && fields.IsMap()) {
      existing->MoveTo(fields);
      // Merging goes one level deep: {b: 3} over {a: 1, b: 2} gives {a: 1, b: 3}, but a field that
      // is itself a map is replaced whole.
      for (const auto& [field, value] : fields.Entries()) existing->Set(field, value);
    } else {
      base.Set(key, fields);
    }
  }

  static Node& FindDescendant(Node& root, std::string_view path, const Node& where) {
    std::vector<Node*> matches;
    // The slash in front makes a match begin at a whole name: `Icon` finds /Panel/Icon but not
    // /Panel/BigIcon.
    Collect(root, "", fmt::format("/{}", path), matches);
    if (matches.size() != 1) where.Fail(fmt::format("{} objects are called \"{}\"", matches.size(), path));
    return *matches.front();
  }

  static void Collect(Node& object, const std::string& path, const std::string& ending, std::vector<Node*>& matches) {
    Node* children = object.Find("children");
    if (!children) return;
    // AppendChildren leaves `children` as a list or null, the two kinds that EditItems accepts.
    for (Node& child : children->EditItems()) {
      const Node* name = child.Find("name");
      const std::string childPath = path + "/" + (name ? name->Text() : "");
      if (childPath.ends_with(ending)) matches.push_back(&child);
      // The search goes on below a match, so that a second one is counted and the path refused as
      // ambiguous.
      Collect(child, childPath, ending, matches);
    }
  }

  Resources& resources;
  std::vector<std::string> inUse;
};

}  // namespace

Node ExpandTemplate(const Node& object, Resources& resources) { return Expander(resources).Expand(object); }

}  // namespace oona
