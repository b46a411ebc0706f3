// Makes a test of every *.play file in or below this folder, once for each of its seeds.

#include <filesystem>
#include <fstream>
#include <set>

#include "playtest/words.h"
#include "support/play_test.h"

namespace oona {
namespace {

namespace fs = std::filesystem;

class Walkthrough : public PlayTest {
 public:
  Walkthrough(fs::path file, int seed) : file(std::move(file)) { options.seed = seed; }

 private:
  void TestBody() override {
    std::ifstream script(file);
    ASSERT_TRUE(script) << "cannot read " << file;
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
      const std::string fault = Try(line);
      if (!fault.empty()) GTEST_FAIL_AT(file.c_str(), number) << line << "\n" << fault << "\nseed " << options.seed;
    }
  }

  fs::path file;
};

/// From a line "# seeds: 1 2 3"; none without one.
std::vector<int> SeedsOf(const fs::path& file) {
  constexpr std::string_view kHeader = "# seeds:";
  std::vector<int> seeds;
  std::ifstream script(file);
  for (std::string line; std::getline(script, line);) {
    if (!line.starts_with(kHeader)) continue;
    playtest::Words words(std::string_view(line).substr(kHeader.size()));
    while (!words.IsAtEnd()) seeds.push_back(words.Integer("a seed of " + file.string(), 0, INT_MAX));
  }
  return seeds;
}

void Register(const std::string& name, const fs::path& file, int seed) {
  ::testing::RegisterTest("Walkthrough", name.c_str(), nullptr, nullptr, file.c_str(), 1,
                          [=]() -> Walkthrough* { return new Walkthrough(file, seed); });
}

bool RegisterAll() {
  const fs::path folder = OONA_WALKTHROUGHS;
  for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
    if (file.extension() != ".play") continue;
    std::string name = file.lexically_relative(folder).replace_extension();
    std::ranges::replace(name, '-', '_');  // a test filter reads "-" as "except"
    const std::vector<int> seeds = SeedsOf(file);
    if (seeds.empty()) Register(name, file, 0);
    for (const int seed : seeds) Register(fmt::format("{}/seed{}", name, seed), file, seed);
  }
  return true;
}

// GoogleTest's own main leaves no later moment for it.
[[maybe_unused]] const bool kAreRegistered = RegisterAll();

}  // namespace
}  // namespace oona
