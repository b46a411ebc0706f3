/*
 * Reads field values from template nodes and finds the objects that references name. Each `Parse`
 * turns one node into one value or reports through `Node::Fail`, and the code after such a call
 * counts on it not returning. Colours and pictures are looked up in `Resources`, which must exist
 * before such fields are read.
 */
#include "engine/resources/codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/text_util.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/relinker.h"

namespace oona {
namespace {

std::vector<float> ParseNumbers(const Node& node) {
  std::vector<float> numbers;
  for (const Node* item : node.Items()) numbers.push_back(ParseAs<float>(*item));
  return numbers;
}

Color ParseHexColor(std::string_view text, const Node& node) {
  uint32_t bits = 0;
  const char* last = text.data() + text.size();
  const bool hasShape = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  // The shape is tested first, so that there are digits after the `#`. Stopping short of the end
  // means a character that is not hexadecimal, as in `#12G456`.
  if (!hasShape || std::from_chars(text.data() + 1, last, bits, 16).ptr != last) {
    node.Fail(fmt::format("unknown colour \"{}\"", text));
  }
  // Six digits get full alpha: `#FF8000` becomes 0xFF8000FF, which gives 1, 0.502, 0 and 1.
  if (text.size() == 7) bits = bits << 8U | 0xFFU;
  const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

/// Whether the object's path ends with `names`.
bool EndsWith(const SceneObject* object, const std::vector<std::string_view>& names) {
  // Compares from the last name upwards: `Panel/Icon` needs an `Icon` directly in a `Panel`,
  // whatever lies above. Running out of parents first is no match.
  for (auto name = names.rbegin(); name != names.rend(); ++name, object = object->Parent()) {
    if (!object || object->Name() != *name) return false;
  }
  return true;
}

}  // namespace

SceneObject& Reader::Resolve(std::string_view reference, const Node& where) const {
  if (reference == ".") return object;
  // At a root, `..` falls through and is sought as a name.
  if (reference == ".." && object.Parent()) return *object.Parent();
  if (reference.starts_with("Prefabs/")) return Resources::Get().RequireTemplate(reference, where);

  const auto names = Split(reference, '/');
  // The nearest scope with a match wins, and the walk covers all of it, because two matches there
  // are an error.
  for (SceneObject* scope = &object; scope; scope = scope->Parent()) {
    SceneObject* found = nullptr;
    scope->Walk([&](SceneObject& candidate) {
      if (!EndsWith(&candidate, names)) return true;
      if (found) where.Fail(fmt::format("\"{}\" could be {} or {}", reference, found->Path(), candidate.Path()));
      found = &candidate;
      return true;
    });
    if (found) return *found;
  }
  where.Fail(fmt::format("no object is called \"{}\"", reference));
}

void Parse(bool& value, const Node& node) { value = ParseChoice(node, std::array{"false", "true"}) == 1; }

void Parse(int& value, const Node& node) {
  const auto number = ParseInt(node.Text());
  if (!number) node.Fail(fmt::format("\"{}\" is not a whole number", node.Text()));
  value = *number;
}

void Parse(float& value, const Node& node) {
  const auto number = ParseFloat(node.Text());
  if (!number) node.Fail(fmt::format("\"{}\" is not a number", node.Text()));
  value = *number;
}

void Parse(std::string& value, const Node& node) { value = node.Text(); }

void Parse(Vec2& value, const Node& node) {
  const auto numbers = ParseNumbers(node);
  if (numbers.empty() || numbers.size() > 2) node.Fail("expected [x, y] or one number");
  value = {numbers.front(), numbers.back()};
}

void Parse(Insets& value, const Node& node) {
  const auto n = ParseNumbers(node);
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) node.Fail("expected one, two or four numbers");
  // The remainder repeats short lists: `[8, 4]` gives left 8, top 4, right 8 and bottom 4, and one
  // number fills all four.
  value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void Parse(Color& value, const Node& node) {
  const auto words = Split(node.Text(), ' ');
  const Node* named = Resources::Get().Config("palette").Find(words[0]);
  // A palette entry must itself be a hex colour, as names are not followed further.
  value = ParseHexColor(named ? named->Text() : words[0], node);
  if (words.size() == 1) return;
  const auto alpha = ParseFloat(words[1]);
  if (!alpha || words.size() > 2) node.Fail("expected a colour and an alpha");
  // Replaces the colour's own alpha and does not multiply it: `#FF000080 0.5` ends at 0.5.
  value.a = *alpha;
}

void Parse(Curve& value, const Node& node) {
  const auto curve = Curve::Named(node.Text());
  if (!curve) node.Fail(fmt::format("unknown curve \"{}\"", node.Text()));
  value = *curve;
}

void Parse(Sprite& value, const Node& node) {
  value = node.IsNull() ? Sprite() : Resources::Get().FindSprite(node.Text());
  // An empty sprite is an error only if a name was given; null asks for none.
  if (!value && !node.IsNull()) node.Fail(fmt::format("unknown picture \"{}\"", node.Text()));
}

int ParseChoice(const Node& node, std::span<const char* const> names) {
  const auto found = std::find(names.begin(), names.end(), node.Text());
  if (found == names.end()) node.Fail(fmt::format("\"{}\" is not one of {}", node.Text(), fmt::join(names, ", ")));
  // The position is the value, so reordering the names changes what an enumeration reads.
  return static_cast<int>(found - names.begin());
}

Referable* ResolveReference(const Node& node, const Reader& reader, bool (*accepts)(Referable*),
                            const std::type_info& wanted) {
  if (node.IsNull()) return nullptr;
  SceneObject& object = reader.Resolve(node.Text(), node);
  // The object itself is tried before its components, so a reference to a `SceneObject` ends here.
  if (accepts(&object)) return &object;
  for (const auto& component : object.Components()) {
    if (accepts(component.get())) return component.get();
  }
  node.Fail(fmt::format("{} has no {}", object.Path(), NameOf(wanted)));
}

// A plain assignment would keep the target of `from`; the relinker chooses the one for the copy.
void CopyReference(RefBase& to, const RefBase& from, const Relinker& relinker) { to = relinker.Relink(from); }

}  // namespace oona
