/*
 * Checks what the desktop build hands to the system around it: links, reminders and analytics.
 * Scripts on a replaced PATH stand in for xdg-open and notify-send and append their arguments to a
 * file, which the tests compare once the child processes have ended. Analytics go straight to a
 * file of their own.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "host/desktop/analytics_file.h"
#include "host/desktop/desktop_notifier.h"
#include "host/desktop/desktop_system.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// The desktop's helper programs are replaced by scripts that write down their arguments.
class OutsideWorld : public EngineTest {
 protected:
  OutsideWorld() {
    for (const std::string program : {"bin/xdg-open", "bin/notify-send"}) {
      // One line for each argument, so an argument with a space in it stays recognisable as one.
      // Later calls append.
      scratch.Write(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" >>" + scratch.Path("arguments") + '\n');
      chmod(scratch.Path(program).c_str(), S_IRWXU);
    }
    // The scripts' folder is the whole PATH, so the desktop's real programs cannot be found by
    // name.
    setenv("PATH", scratch.Path("bin").c_str(), 1);
  }
  ~OutsideWorld() override { setenv("PATH", usualPath.c_str(), 1); }

  // Reaps every child first, until wait() finds none, since a script may still be writing.
  std::vector<std::string> Arguments() const {
    while (wait(nullptr) > 0) continue;
    return LinesOf(scratch.Path("arguments"));
  }

  ScratchFolder scratch;
  // Initialised before the constructor's body replaces PATH, which outlives the test and must be
  // restored.
  std::string usualPath = std::getenv("PATH");
};

TEST_F(OutsideWorld, OnlyWebLinksAreOpenedAndNoShellReadsThem) {
  DesktopSystem system;
  // A shell would run `$(id)` and split the link at `&` and the space. It must arrive as a single
  // unchanged argument.
  for (const char* link : {"--manual", "file:///etc/passwd", "https://example.com/?a=$(id)&b=c d"})
    system.OpenLink(link);
  EXPECT_THAT(Arguments(), ElementsAre("https://example.com/?a=$(id)&b=c d"));
}

TEST_F(OutsideWorld, ALinkThatNothingOpensIsToldAndNoOpenerIsLeftAZombie) {
  scratch.Write("bin/xdg-open", "#!/bin/sh\ncase \"$1\" in *nowhere*) exit 3;; esac\n");
  DesktopSystem system;
  // Whether a link failed by the time every opener has ended.
  const auto hasFailed = [&system] {
    bool failed = false;
    siginfo_t child{};
    // WNOWAIT only looks at an ended child and leaves it for DesktopSystem to reap. The call
    // succeeds as long as any child exists, so the loop ends when all are reaped, or after about
    // five seconds.
    for (int i = 0; i < 500 && waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0; ++i) {
      failed |= system.TakeUnopenedLinks();
      usleep(10'000);
    }
    return failed;
  };

  system.OpenLink("https://example.com/");
  EXPECT_FALSE(hasFailed());
  // -1 means that there is no child at all. A running one would give 0, a zombie its process id.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the opener was laid to rest";
  system.OpenLink("https://nowhere.example/");
  EXPECT_TRUE(hasFailed());
  EXPECT_FALSE(system.TakeUnopenedLinks()) << "a failure is told once";

  setenv("PATH", scratch.Path("empty").c_str(), 1);
  system.OpenLink("https://example.com/");
  EXPECT_TRUE(system.TakeUnopenedLinks()) << "without xdg-open";
}

TEST_F(OutsideWorld, AReminderIsShownOnceWhenItIsDue) {
  DesktopNotifier notifier(host->clock);
  notifier.Schedule({.id = 1, .delaySeconds = 1, .title = "replaced"});
  // The same id replaces the first reminder, so nothing is due after one second. The title starts
  // with a dash, which is why "--" must come before it.
  notifier.Schedule({.id = 1, .delaySeconds = 2, .title = "-야옹", .message = "놀자"});
  notifier.Schedule({.id = 2, .delaySeconds = 60, .title = "cancelled"});
  Wait(1);
  notifier.ShowDue();
  EXPECT_THAT(Arguments(), IsEmpty());

  Wait(1);
  notifier.ShowDue();
  notifier.ShowDue();
  notifier.CancelAll();
  Wait(60);
  notifier.ShowDue();
  EXPECT_THAT(Arguments(), ElementsAre("--app-name=Oona", StartsWith("--icon=/"), "--", "-야옹", "놀자"));
}

TEST_F(OutsideWorld, AnalyticsAreLinesOfJsonOnceCollectionIsOn) {
  AnalyticsFile analytics(scratch.Path("events"));
  analytics.LogEvent("TooEarly", {});
  analytics.SetCollectionEnabled(true);
  // The quotes and the line break must be escaped for the event to stay on one line.
  analytics.LogEvent("CatCollect", {{"catID", "\"치즈\"\n"}});

  const auto lines = LinesOf(scratch.Path("events"));
  ASSERT_EQ(lines.size(), 1U);
  const auto event = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(event["event"], "CatCollect");
  EXPECT_EQ(event["parameters"]["catID"], "\"치즈\"\n");
}

}  // namespace
}  // namespace oona
