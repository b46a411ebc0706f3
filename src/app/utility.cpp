/*
 * Helpers without a common theme: template look-up by folder, searching and clearing of scene
 * objects, screen measures, dates and versions, Korean endings and picture scaling. The GetPrefabs
 * functions differ only in the prefix they give to Load. The screen measures are shared variables
 * that keep their defaults until InitStrechSizes fills them. ResizeTexture takes its pixels either
 * directly from the source or through MeanOver.
 */
#include "app/utility.h"

#include "data/global.h"
#include "engine/core/bitmap.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/screen.h"

namespace oona::Utility {
namespace {

// Builds the path and fetches its template. The buffer is static, so calls must not overlap on
// different threads.
template <class Name>
SceneObject* Load(std::string_view prefix, const Name& name) {
  // One buffer for every path, so that a look-up allocates nothing.
  static std::string sb;
  sb.clear();
  fmt::format_to(std::back_inserter(sb), "Prefabs/{}{}", prefix, name);
  return Resources::Get().LoadTemplate(sb);
}

/// The mean of the source's pixels from `from` to `to`, each weighing as much as it overlaps that area.
Rgba MeanOver(const Bitmap& source, Vec2 from, Vec2 to) {
  // Clamping to the picture lets the area reach past its edges: what lies outside is not read and
  // adds no weight.
  const Pixels first = glm::max(Pixels(glm::floor(from)), 0);
  const Pixels end = glm::min(Pixels(glm::ceil(to)), source.size);
  Color sum{0, 0, 0, 0};
  float area = 0;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // The part of this pixel inside the area: from 0.5 to 2.5 along one axis, pixels 0, 1 and 2
      // count 0.5, 1 and 0.5.
      const Vec2 overlap = glm::min(to, Vec2(x + 1, y + 1)) - glm::max(from, Vec2(x, y));
      const Rgba pixel = source.At(x, y);
      sum = sum + Color{1.0F * pixel.r, 1.0F * pixel.g, 1.0F * pixel.b, 1.0F * pixel.a} * (overlap.x * overlap.y);
      area += overlap.x * overlap.y;
    }
  }
  // Dividing by the area actually covered keeps pixels at the border from darkening. The area must
  // overlap the picture, or this would divide by zero.
  const auto mean = [area](float channel) { return static_cast<uint8_t>(std::lround(channel / area)); };
  return {mean(sum.r), mean(sum.g), mean(sum.b), mean(sum.a)};
}

}  // namespace

SceneObject* GetPrefabs(std::string_view name) { return Load("", name); }
SceneObject* GetPrefabs_Public(std::string_view name) { return Load("Public/", name); }
SceneObject* GetPrefabs_Main(std::string_view name) { return Load("Main/", name); }
SceneObject* GetPrefabs_MainPopup(std::string_view name) { return Load("Main/Popup/", name); }
SceneObject* GetPrefabs_HomePopup(std::string_view name) { return Load("Home/Popup/", name); }
SceneObject* GetPrefabs_TitlePopup(std::string_view name) { return Load("Title/Popup/", name); }
SceneObject* GetPrefabs_GamePopup(std::string_view name) { return Load("Game/Popup/", name); }
SceneObject* GetPrefabs_Game(int game_id) { return Load("Game/Game", game_id); }
// The path must stay equal to the one GetPrefabs_Game(int) loads, or the wrong template would be
// forgotten.
void ForgetPrefabs_Game(int game_id) { Resources::Get().ForgetTemplate(fmt::format("Prefabs/Game/Game{}", game_id)); }
SceneObject* GetPrefabs_Game(std::string_view name) { return Load("Game/", name); }

SceneObject* FindSceneObject(const SceneObject& object, std::string_view name) { return object.FindDescendant(name); }

std::vector<SceneObject*> FindSceneObjects(SceneObject& object, std::string_view name) {
  std::vector<SceneObject*> found;
  object.Walk([&](SceneObject& each) {
    // The object itself is left out even if it bears the name.
    if (&each != &object && each.Name() == name) found.push_back(&each);
    return true;
  });
  return found;
}

void ClearActiveChilds(const SceneObject& parent) {
  for (auto child = parent.Children().rbegin(); child != parent.Children().rend(); ++child) {
    if ((*child)->IsActive()) (*child)->Destroy();
  }
}

void ClearChilds(const SceneObject& parent) {
  std::for_each(parent.Children().rbegin(), parent.Children().rend(), [](SceneObject* child) { child->Destroy(); });
}

Rect RectToScreenSpace(const SceneObject& element) {
  // Position is taken as the centre and rotation is ignored: a 100 by 40 element at scale 2 around
  // (500, 300) spans (400, 260) to (600, 340).
  const Vec2 half = element.Size() * element.WorldScale() * 0.5F;
  return {element.Position() - half, element.Position() + half};
}

Vec2 GetResizeScreenRate() {
  const Vec2 fit = Screen::Size() / Vec2(baseW, baseH);
  // Dividing by the smaller ratio makes that axis 1 and the other at least 1: a 1080 by 2400
  // screen fits 0.75 and 0.9375, which gives 1 and 1.25.
  return fit / std::min(fit.x, fit.y);
}

void InitStrechSizes() {
  const Vec2 rate = GetResizeScreenRate();
  rateW = rate.x;
  rateH = rate.y;
  // Needs the rates set just above: with 1 and 1.25 the canvas becomes 1440 by 3200.
  tweenW = baseW * rateW;
  tweenH = baseH * rateH;
  saftyTopH = Global::isNochyTest ? 150 : 0;
  saftyBotH = Global::isNochyTest ? 80 : 0;
}

DateTime ReturnDate(std::string_view text) {
  if (const auto date = DateTime::Parse(text)) return *date;
  if (text.empty()) {
    Log::Error("DateTime empty error!!");
  } else {
    Log::Error("\"{}\" is not a date", text);
  }
  return {1900, 1, 1};
}

int64_t ReturnTotalSec(int days, int hours, int minutes, int seconds) {
  // Widening the days first makes the whole sum 64-bit; in 32 bits it would overflow from 24856
  // days on.
  return ((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
}

std::string ReturnTimeString(int seconds) {
  // Hours are not wrapped at a day: 90000 seconds give "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Compares parts as numbers, so "1.10" is newer than "1.9". Parts that only one version has are
// ignored, which makes "1.2" and "1.2.1" equal, and a part that is no number ends the comparison
// with 0.
int CompareVersion(std::string_view first, std::string_view second) {
  const auto firstParts = Split(first, '.');
  const auto secondParts = Split(second, '.');
  for (size_t i = 0; i < std::min(firstParts.size(), secondParts.size()); ++i) {
    const auto a = ParseInt(firstParts[i]);
    const auto b = ParseInt(secondParts[i]);
    if (!a || !b) return 0;
    if (*a != *b) return *a < *b ? -1 : 1;
  }
  return 0;
}

bool IsExistJongseong(char32_t character, bool isEunReun) {
  // Unicode lists each syllable's 28 endings in a row, the open one first.
  constexpr char32_t kEndings = 28;
  constexpr char32_t kRieul = 8;
  if (character < U'가' || character > U'힣') return false;
  // The range check has to come first, as this unsigned subtraction would wrap below 가. For 울 the
  // offset is 6840, which leaves 8, the ㄹ: true with isEunReun and false without.
  const char32_t ending = (character - U'가') % kEndings;
  return ending != 0 && (isEunReun || ending != kRieul);
}

Bitmap ResizeTexture(const Bitmap& source, int width, int height, ImageFilterMode filter) {
  Bitmap resized({width, height});
  if (source.pixels.empty()) return resized;
  // Source pixels per target pixel: shrinking a width of 400 to 100 gives 4.
  const Vec2 step = Vec2(source.size) / Vec2(resized.size);
  // The mean over one source pixel's worth of area is the bilinear sample at its middle.
  const Vec2 reach = (filter == ImageFilterMode::Average ? step : Vec2(1, 1)) * 0.5F;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Sampling at the target pixel's middle keeps Nearest inside the source: at a step of 4 the
      // first pixel reads column 2 and the last, 99, reads 398. There Average covers columns 0 to
      // 3 for the first pixel, while Biliner mixes halves of columns 1 and 2.
      const Vec2 middle = (Vec2(x, y) + 0.5F) * step;
      resized.At(x, y) = filter == ImageFilterMode::Nearest
                             ? source.At(static_cast<int>(middle.x), static_cast<int>(middle.y))
                             : MeanOver(source, middle - reach, middle + reach);
    }
  }
  return resized;
}

}  // namespace oona::Utility
