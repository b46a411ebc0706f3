#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

namespace oona::playtest {

class Words;

using Answer = nlohmann::ordered_json;

struct Options {
  std::string dataFolder;
  /// Laid over the built content.
  std::vector<std::string> contentFolders;
  /// Where the stage commands leave pictures; "" is nowhere.
  std::string shotFolder;
  Vec2 windowSize{540, 960};
  uint64_t seed = 0;
  DateTime now{2026, 1, 5, 9};
};

/// The whole game on the headless host, played by the commands of docs/playtest.md.
class Playtest {
 public:
  /// Starts at the title scene, with no step run.
  explicit Playtest(Options options);

  /// Carries out one line. The answer has "ok", and with false an "error".
  Answer Execute(std::string_view line);
  /// Ends the run as the game does. No command may follow.
  void Quit();

  /// What the game has logged as errors since the last call.
  std::vector<std::string> TakeErrors();
  HeadlessHost& Host() { return *host; }

 private:
  /// A command that has been read and found possible; it may add to its answer.
  using Action = std::function<void(Answer&)>;

  void Launch();
  void CollectEvents();
  /// Runs steps until `holds`, and tells whether that came within the time.
  bool RunUntil(const std::function<bool()>& holds, float seconds);
  Action Read(Words& words);
  /// Runs steps until the stage's result has been acted out and a popup is open.
  void AwaitResult(std::string_view moment);
  /// Taps through talks and prizes until none is open.
  void PageThrough();
  /// Leaves a picture of this moment of the game in `Options::shotFolder`, if there is one.
  void KeepShot(std::string_view moment);

  // Each reads its arguments and changes nothing: that is left to the action.
  Action Wait(Words& words);
  Action Tap(Words& words);
  Action Hold(Words& words);
  Action Drag(Words& words);
  Action Pinch(Words& words);
  Action Down(Words& words);
  Action Move(Words& words);
  Action Up(Words& words);
  Action Tilt(Words& words);
  Action Shake(Words& words);
  Action Blow(Words& words);
  Action PressKey(Words& words);
  Action TypeText(Words& words);
  Action Pause(Words& words);
  Action Resume(Words& words);
  Action Ads(Words& words);
  Action Game(Words& words);
  Action Talk(Words& words);
  Action Clears(Words& words);
  Action Fails(Words& words);
  Action Retry(Words& words);
  Action Restart(Words& words);
  Action Resize(Words& words);
  Action Tree(Words& words);
  Action Events(Words& words);
  Action Shot(Words& words);
  Action Expect(Words& words);
  Action Until(Words& words);

  Options options;
  std::unique_ptr<HeadlessHost> host;
  /// Since the last `log`.
  std::vector<Journal::Entry> events;
  std::vector<std::string> errors;
};

}  // namespace oona::playtest
