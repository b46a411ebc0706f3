/*
 * Runs the game on a headless host and turns each command line into a JSON answer. `Execute` has
 * `Read` find the command and build an action, which runs only once the whole line has been
 * accepted. `Launch` and `Quit` begin and end the life of the host, and `Restart` uses both to put
 * a new host under the same `Playtest`. Journal entries move from the host into `events`, which
 * `log` empties, and the names of error entries are also copied to `errors`. Both lists belong to
 * `Playtest`, so they outlive a host.
 */
#include "playtest/playtest.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/game_time.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "host/common/content_folder.h"
#include "host/common/window_size.h"
#include "playtest/condition.h"
#include "playtest/view.h"
#include "playtest/words.h"

namespace oona::playtest {
namespace {

// Rounds to hundredths for short output: 33.333 becomes 33.33. The result is a double because
// 33.33 as a float would be written as 33.330001 and more digits.
double Rounded(float value) { return std::round(value * 100.0) / 100; }

// `rect` is x, y, width and height, not two corners. `text` and `sprite` are left out when the
// object has none.
Answer ToJson(const Seen& seen) {
  const Vec2 corner = seen.rect.min;
  const Vec2 size = seen.rect.Size();
  Answer object{{"path", seen.path},
                {"rect", {Rounded(corner.x), Rounded(corner.y), Rounded(size.x), Rounded(size.y)}},
                {"hit", seen.takesInput}};
  if (seen.text) object["text"] = *seen.text;
  if (seen.sprite) object["sprite"] = *seen.sprite;
  return object;
}

Answer ToJson(const Journal::Entry& entry) {
  Answer event{{"kind", entry.kind}, {"name", entry.name}};
  // The first detail creates the `details` object, so an entry without details has no such key.
  for (const auto& [key, value] : entry.details) event["details"][key] = value;
  return event;
}

}  // namespace

Playtest::Playtest(Options given) : options(std::move(given)) {
  options.contentFolders.push_back(InstalledContentFolder());
  // The folder may exist already. It is made before `Launch`, which hands its path to the engine.
  std::filesystem::create_directories(options.dataFolder);
  Launch();
}

void Playtest::Launch() {
  // Every start reads the options anew, so what `Restart` and `Resize` store there reaches the
  // next host. The seed is the same each time.
  host = std::make_unique<HeadlessHost>(
      EngineOptions{options.contentFolders, options.dataFolder, options.windowSize, options.seed}, options.now);
  StartGame(host->GetEngine());
  CollectEvents();
}

// The order matters: the journal belongs to the host, so what quitting and clearing log must be
// collected before the host goes. Afterwards `host` is null until the next `Launch`.
void Playtest::Quit() {
  host->GetEngine().Quit();
  World::Get().Clear();
  CollectEvents();
  host.reset();
}

std::vector<std::string> Playtest::TakeErrors() {
  // After `Quit` there is no journal to read, and `errors` already holds what it had.
  if (host) CollectEvents();
  return std::exchange(errors, {});
}

void Playtest::CollectEvents() {
  for (Journal::Entry& entry : host->journal.Take()) {
    // The name is copied before the entry is moved from in the next line.
    if (entry.kind == "error") errors.push_back(entry.name);
    events.push_back(std::move(entry));
  }
}

// An empty line or a mere comment answers just `"ok": true`. `End` stands before the action, so a
// line with surplus words, such as `pause now`, is refused without having paused anything.
Answer Playtest::Execute(std::string_view line) {
  Answer answer{{"ok", true}};
  try {
    Words words(line);
    if (words.IsAtEnd()) return answer;
    const Action action = Read(words);
    words.End();
    action(answer);
  } catch (const std::runtime_error& error) {
    // The whole answer is replaced, so fields the action had already added are dropped. Steps it
    // has run are not undone. Exceptions of other kinds pass through to the caller.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  CollectEvents();
  return answer;
}

// Commands marked true are refused while the game is paused, before their arguments are looked at.
// The others can work without running a step. A new command needs a row here to be found.
Playtest::Action Playtest::Read(Words& words) {
  struct Command {
    std::string_view name;
    Action (Playtest::*read)(Words&);
    bool needsForeground = false;
  };
  static constexpr Command kCommands[] = {
      {"wait", &Playtest::Wait},           {"tap", &Playtest::Tap, true},
      {"hold", &Playtest::Hold, true},     {"drag", &Playtest::Drag, true},
      {"pinch", &Playtest::Pinch, true},   {"down", &Playtest::Down, true},
      {"move", &Playtest::Move, true},     {"up", &Playtest::Up, true},
      {"tilt", &Playtest::Tilt},           {"shake", &Playtest::Shake, true},
      {"blow", &Playtest::Blow, true},     {"key", &Playtest::PressKey, true},
      {"type", &Playtest::TypeText, true}, {"pause", &Playtest::Pause},
      {"resume", &Playtest::Resume},       {"ads", &Playtest::Ads},
      {"game", &Playtest::Game, true},     {"restart", &Playtest::Restart},
      {"resize", &Playtest::Resize},       {"tree", &Playtest::Tree},
      {"log", &Playtest::Events},          {"shot", &Playtest::Shot},
      {"expect", &Playtest::Expect},       {"until", &Playtest::Until, true},
      {"talk", &Playtest::Talk, true},     {"clears", &Playtest::Clears, true},
      {"fails", &Playtest::Fails, true},   {"retry", &Playtest::Retry, true},
  };
  const std::string name = words.Word("the command");
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Refusal("unknown command \"{}\"", name);
  if (command->needsForeground && host->GetEngine().IsPaused()) throw Refusal("the game is paused");
  return (this->*command->read)(words);
}

// Asks before the first step and again after the last. With three steps allowed, `holds` is asked
// up to four times, and a condition that holds already costs no step.
bool Playtest::RunUntil(const std::function<bool()>& holds, float seconds) {
  for (int left = Time::StepsFor(seconds); !holds(); --left) {
    if (left <= 0) return false;
    host->Step();
    // Entries of this step are in `events` before `holds` is asked again.
    CollectEvents();
  }
  return true;
}

// ---- Time and the application's life

Playtest::Action Playtest::Wait(Words& words) {
  // A paused game runs no steps, so only the clock moves on, by moving its start. That part counts
  // whole seconds: 2.5 becomes 3, and 0.4 becomes 0.
  return [this, seconds = words.Seconds()](Answer&) {
    if (!host->GetEngine().IsPaused()) return host->Wait(seconds);
    host->clock.start = host->clock.start.AddSeconds(std::lround(seconds));
  };
}

Playtest::Action Playtest::Pause(Words& /*words*/) {
  return [this](Answer&) { host->GetEngine().SetPaused(true); };
}

Playtest::Action Playtest::Resume(Words& /*words*/) {
  return [this](Answer&) { host->GetEngine().SetPaused(false); };
}

Playtest::Action Playtest::Restart(Words& words) {
  return [this, secondsAway = words.IsAtEnd() ? 0 : words.Seconds()](Answer&) {
    // The time, the ad outcome and the tilt must be read before `Quit` destroys the host that
    // holds them. The last two are not options, so they are put back by hand after `Launch`.
    options.now = host->clock.Now().AddSeconds(std::lround(secondsAway));
    const auto adOutcome = host->ads.outcome;
    const Vec3 tilt = host->motion.acceleration;
    Quit();
    Launch();
    host->ads.outcome = adOutcome;
    host->motion.acceleration = tilt;
  };
}

Playtest::Action Playtest::Resize(Words& words) {
  const auto size = ParseWindowSize(words.Word("WxH"));
  if (!size) throw Refusal("expected a size like 540x960");
  return [this, size](Answer&) {
    // Kept in the options too, so that a later `restart` opens at this size.
    options.windowSize = *size;
    host->Resize(*size);
  };
}

Playtest::Action Playtest::Ads(Words& words) {
  using enum HeadlessAds::Outcome;
  const auto outcome = words.Choice<HeadlessAds::Outcome>(
      {{"reward", Reward}, {"close", Close}, {"load-fail", LoadFail}, {"show-fail", ShowFail}});
  return [this, outcome](Answer&) { host->ads.outcome = outcome; };
}

// ---- Looking

Playtest::Action Playtest::Tree(Words& /*words*/) {
  return [](Answer& answer) {
    answer["scene"] = SceneName();
    Answer& objects = answer["objects"] = Answer::array();
    for (const Seen& seen : SeeAll()) objects.push_back(ToJson(seen));
  };
}

Playtest::Action Playtest::Events(Words& /*words*/) {
  return [this](Answer& answer) {
    Answer& list = answer["events"] = Answer::array();
    // Hands over the entries and leaves the list empty. Earlier commands have already collected
    // theirs, so none are waiting in the journal.
    for (const Journal::Entry& entry : std::exchange(events, {})) list.push_back(ToJson(entry));
  };
}

Playtest::Action Playtest::Shot(Words& words) {
  const std::string file = words.Phrase("FILE.png");
  if (!file.ends_with(".png")) throw Refusal("the file's name must end in .png");
  return [this, file](Answer&) { host->Shot(file); };
}

Playtest::Action Playtest::Expect(Words& words) {
  // The condition is read with the line but judged in the action, at the present moment and
  // without a step.
  return [condition = Condition::Read(words, events)](Answer&) {
    // A complaint is only known at run time, and the format must be a constant. Passing it as an
    // argument also keeps braces in it from being taken as fields.
    if (!condition.holds()) throw Refusal("{}", condition.complaint());
  };
}

Playtest::Action Playtest::Until(Words& words) {
  constexpr float kUsualLimit = 20;
  const Condition condition = Condition::Read(words, events);
  // `within 5` after the condition allows 5 seconds of game steps; without it the limit is 20.
  const float limit = words.Take("within") ? words.Seconds() : kUsualLimit;
  return [this, condition, limit](Answer&) {
    if (!RunUntil(condition.holds, limit)) throw Refusal("after {} s: {}", limit, condition.complaint());
  };
}

}  // namespace oona::playtest
