#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text_util.h"

namespace oona {
class SceneObject;
struct Bitmap;
}  // namespace oona

namespace oona::Utility {

// ---- Templates by folder, for the caller to instantiate; none when there is no such template.

SceneObject* GetPrefabs(std::string_view name);
SceneObject* GetPrefabs_Public(std::string_view name);
SceneObject* GetPrefabs_Main(std::string_view name);
SceneObject* GetPrefabs_MainPopup(std::string_view name);
SceneObject* GetPrefabs_HomePopup(std::string_view name);
SceneObject* GetPrefabs_TitlePopup(std::string_view name);
SceneObject* GetPrefabs_GamePopup(std::string_view name);
SceneObject* GetPrefabs_Game(int game_id);
/// A stage's content is the largest of templates, and is built again when it is next wanted.
void ForgetPrefabs_Game(int game_id);
SceneObject* GetPrefabs_Game(std::string_view name);

// ---- Objects

/// The first descendant of that name, depth first, active or not.
SceneObject* FindSceneObject(const SceneObject& object, std::string_view name);
std::vector<SceneObject*> FindSceneObjects(SceneObject& object, std::string_view name);
/// Empties a list but for its item templates, which are switched off.
void ClearActiveChilds(const SceneObject& parent);
void ClearChilds(const SceneObject& parent);
Rect RectToScreenSpace(const SceneObject& element);

// ---- The screen

inline constexpr float baseW = 1440;
inline constexpr float baseH = 2560;
/// How far the screen stretches the reference canvas, and the size that results.
inline float rateW = 1;
inline float rateH = 1;
inline float tweenW = baseW;
inline float tweenH = baseH;
/// What a notch takes of the screen's top and bottom.
inline float saftyTopH = 0;
inline float saftyBotH = 0;

/// Measures the screen into the six values above.
void InitStrechSizes();
Vec2 GetResizeScreenRate();
inline float ReturnHeightRate() { return GetResizeScreenRate().y; }
inline float ReturnResizeW() { return baseW * GetResizeScreenRate().x; }
inline float ReturnResizeH() { return baseH * GetResizeScreenRate().y; }
inline bool IsIphoneX() { return false; }

// ---- Times and texts

/// A text that is no date is logged as an error and read as 1 January 1900.
DateTime ReturnDate(std::string_view text);
int64_t ReturnTotalSec(int days, int hours, int minutes, int seconds);
/// "hh:mm:ss".
std::string ReturnTimeString(int seconds);
/// -1 when `first` is the older, 1 when it is the newer, and 0 when the parts both have cannot tell.
int CompareVersion(std::string_view first, std::string_view second);
/// Whether a Korean syllable ends in a consonant, which decides the particle after it. Before (으)로,
/// unlike 은/는, a final ㄹ counts as none.
bool IsExistJongseong(char32_t character, bool isEunReun);

template <class List>
void Shuffle(List& list) {
  Random::Shuffle(list);
}

/// The value whose name `text` is, in any case; `fallback` when there is none.
template <class Enum>
Enum ToEnum(std::string_view text, Enum fallback = {}) {
  constexpr auto names = NamesOf(Enum{});
  for (size_t i = 0; i < names.size(); ++i) {
    if (ToLower(names[i]) == ToLower(text)) return static_cast<Enum>(i);
  }
  return fallback;
}

// ---- Pictures

enum class ImageFilterMode { Nearest, Biliner, Average };

Bitmap ResizeTexture(const Bitmap& source, int width, int height, ImageFilterMode filter);

}  // namespace oona::Utility
