/*
 * Turns the words of a condition into two closures, one that tests it and one that explains its
 * failure. Each kind of condition becomes a search: a list of names taken from the game or the
 * journal, and a test for one name. Bad words are refused while reading, before anything is
 * tested.
 */
#include "playtest/condition.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "playtest/view.h"
#include "playtest/words.h"

namespace oona::playtest {
namespace {

using Names = std::vector<std::string>;

/// Every condition looks for something among what there is.
struct Search {
  std::string wanted;
  std::function<Names()> list;
  // Accepts everything by default, for a list that holds only what was asked for, as with active
  // objects.
  std::function<bool(const std::string&)> matches = [](const std::string&) { return true; };
};

/// One property of every active object that has it, or only of those called `name`.
std::function<Names()> Shown(std::optional<std::string> Seen::*property, const std::string& name) {
  // Looks afresh at each call, so a condition that is tested repeatedly follows the game.
  return [=] {
    Names values;
    for (const Seen& seen : name.empty() ? SeeAll() : SeeAll(name)) {
      // An object without the property is left out, and so does not appear in a complaint either.
      if (seen.*property) values.push_back(*(seen.*property));
    }
    return values;
  };
}

Search ForObject(Words& words) {
  const std::string name = words.Word("NAME");
  return {fmt::format("active object \"{}\"", name), [name] {
            Names paths;
            for (const Seen& seen : SeeAll(name)) paths.push_back(seen.path);
            return paths;
          }};
}

/// On a named object the text must be the whole of what it shows; elsewhere a part will do.
Search ForText(Words& words) {
  const std::string text = words.Word("TEXT");
  const std::string name = words.Take("on") ? words.Word("NAME") : "";
  return {fmt::format("text \"{}\"{}{}", text, name.empty() ? "" : " on ", name), Shown(&Seen::text, name),
          [=](const std::string& shown) { return name.empty() ? shown.find(text) != shown.npos : shown == text; }};
}

Search ForSprite(Words& words) {
  const std::string sprite = words.Word("SPRITE");
  const std::string name = words.Take("on") ? words.Word("NAME") : "";
  return {fmt::format("sprite \"{}\"{}{}", sprite, name.empty() ? "" : " on ", name), Shown(&Seen::sprite, name),
          [=](const std::string& shown) { return EndsInNames(shown, sprite); }};
}

std::string OneOf(Words& words, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (words.Take(name)) return std::string(name);
  }
  throw Refusal("expected one of: {}", fmt::join(names, ", "));
}

Search ForScene(Words& words) {
  const std::string scene = OneOf(words, {"Title", "Main", "Home", "Game", "Loading"});
  // The list is the current scene alone, so a complaint tells where the game is instead.
  return {"scene " + scene, [] { return Names{SceneName()}; }, [=](const std::string& now) { return now == scene; }};
}

Search ForEvent(Words& words, const std::vector<Journal::Entry>& events) {
  const std::string kind = OneOf(words, {"sound", "vibration", "analytics", "reminder", "link", "error"});
  // Peeks through a copy of the words: in `event sound within 60` the name stays empty, which
  // accepts every sound, and `within` is left for the caller to read.
  const std::string name = words.IsAtEnd() || Words(words).Take("within") ? "" : words.Word("NAME");
  // The events are held by reference while the rest is copied, so entries logged after reading
  // count too.
  return {fmt::format("{} event \"{}\"", kind, name.empty() ? "*" : name),
          [kind, &events] {
            Names names;
            for (const Journal::Entry& event : events) {
              if (event.kind == kind) names.push_back(event.name);
            }
            return names;
          },
          [=](const std::string& logged) { return name.empty() || EndsInNames(logged, name); }};
}

Search ReadSearch(Words& words, const std::vector<Journal::Entry>& events) {
  if (words.Take("active")) return ForObject(words);
  if (words.Take("text")) return ForText(words);
  if (words.Take("sprite")) return ForSprite(words);
  if (words.Take("scene")) return ForScene(words);
  if (words.Take("event")) return ForEvent(words, events);
  throw Refusal("expected one of: active, text, sprite, scene, event");
}

}  // namespace

Condition Condition::Read(Words& words, const std::vector<Journal::Entry>& events) {
  const bool isNegated = words.Take("no");
  const Search search = ReadSearch(words, events);
  // With `no`, the condition holds when nothing matches: an empty list gives false, which differs
  // from true. Without it, an empty list never holds.
  return {[=] { return std::ranges::any_of(search.list(), search.matches) != isNegated; },
          [=] { return fmt::format("expected {}{}, found {}", isNegated ? "no " : "", search.wanted, search.list()); }};
}

}  // namespace oona::playtest
