/*
 * Animates a cat either as an inhabitant of the home scene or as a thumbnail. At home the first
 * OnUpdate loads the save row and a pose; from then on each update chooses a state and passes it
 * to Enter, which acts on changes only. InitThumb switches to the other mode, where OnUpdate does
 * nothing and the routines behind coThumb play the pose and freeze it. Both modes play the state
 * in idleCode, which TakePose sets.
 */
#include "meta/home/home_cat_setter.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "meta/home/home_scene_manager.h"

namespace oona {
namespace {

constexpr const char* kHidden = "Start";
constexpr const char* kSilhouette = "None";
constexpr std::array kPurrs{SoundCode::SFX_14_1, SoundCode::SFX_14_2, SoundCode::SFX_14_3, SoundCode::SFX_14_4,
                            SoundCode::SFX_14_5};

// A slot counts as learned when its colour is above 0: colours 2, 0 and 1 leave the first and
// third to pick from.
std::optional<CatIdleData> DrawLearnedPose(const NewCats& cat) {
  std::vector<int> learned;
  for (int slot = 0; slot < NewCats::kIdleSlots; ++slot) {
    if (cat.ColorOf(slot) > 0) learned.push_back(cat.IdleOf(slot));
  }
  if (learned.empty()) return std::nullopt;
  return DBManager::Instance().GetCatIdleData(cat.CatID, std::to_string(Random::Pick(learned)));
}

}  // namespace

void HomeCatSetter::Describe(Type<HomeCatSetter>& type) {
  type.Field("figure", &HomeCatSetter::figure).Required();
  type.Method("ClickedCat", &HomeCatSetter::ClickedCat);
  type.Method("AniSound", &HomeCatSetter::AniSound);
}

void HomeCatSetter::Validate(const Validator& check) const {
  for (const char* state : {kHidden, kSilhouette, "Action"}) check.State(&Object(), state);
}

void HomeCatSetter::OnCreate() {
  myImage = Object().Require<Image>();
  animator = Object().Require<Animator>();
  // Nothing shows until OnUpdate or InitThumb has decided what the cat looks like.
  SetShown(false);
  animator->SetEnabled(false);
}

void HomeCatSetter::OnUpdate() {
  if (isThumbMode) return;
  // The flag is set before loading, so a cat without a row is not looked up again at each update.
  // Waiting for the first update also spares a thumbnail the loading if InitThumb has run by then.
  if (!std::exchange(isLoaded, true)) Load();
  if (!data) return;

  const HomeSceneManager& home = HomeSceneManager::Live();
  // Tested first, so that a cat outside the view is not animated whatever its row says.
  if (!home.IsInView(Object())) return Enter("");
  if (data->Home == 1) return Enter(idleCode);
  Enter(home.IsAlbumMode() ? kSilhouette : kHidden);
}

void HomeCatSetter::Load() {
  data = BoxManager::Instance().GetNewCats(Object().Name());
  // A cat that has learned nothing keeps its template's place and first pose.
  if (const auto pose = data ? DrawLearnedPose(*data) : std::nullopt) {
    TakePose(*pose);
    Object().SetAnchoredPosition(Vec2(pose->PosX, pose->PosY));
  }
}

void HomeCatSetter::TakePose(const CatIdleData& idle) {
  // Pose 1 is the state Action, pose 3 is Action3.
  idleCode = idle.IdleID == 1 ? "Action" : fmt::format("Action{0}", idle.IdleID);
  Object().SetSize(Vec2(idle.Width, idle.Height));
}

void HomeCatSetter::SetShown(bool isShown) const {
  myImage->SetEnabled(isShown);
  figure->SetActive(isShown);
}

void HomeCatSetter::Enter(const std::string& state) {
  if (aniState == state) return;
  aniState = state;
  // kHidden hides the cat but keeps the animator on, while the empty state switches off both.
  SetShown(!state.empty() && state != kHidden);
  animator->SetEnabled(!state.empty());
  if (!state.empty()) animator->Play(state);
}

void HomeCatSetter::ClickedCat() {
  // At home a cat purrs only while it acts out its pose, so a silhouette stays silent.
  if (aniState != idleCode && !isThumbMode) return;
  PlaySfx(Random::Pick(kPurrs));
  if (isThumbMode) Restart(coThumb, PlayThumb());
}

void HomeCatSetter::InitThumb(const CatIdleData& idle) {
  isThumbMode = true;
  Object().SetPlacement({.anchorMin = {0.5F, 0.5F}, .anchorMax = {0.5F, 0.5F}});
  TakePose(idle);
  SetShown(true);
  animator->SetEnabled(true);
  Restart(coThumb, DelayInitThumb());
}

Routine HomeCatSetter::DelayInitThumb() {
  co_await NextFrame();
  co_await RestOnFirstFrame();
}

Routine HomeCatSetter::PlayThumb() {
  animator->SetEnabled(true);
  animator->Play(idleCode);
  while (animator->NormalizedTime() < 1) co_await EndOfFrame();
  co_await RestOnFirstFrame();
}

// The animator needs a frame to apply the pose. Switched off right after Play, it would leave the
// old picture standing.
Routine HomeCatSetter::RestOnFirstFrame() {
  animator->Play(idleCode);
  co_await NextFrame();
  animator->SetEnabled(false);
}

}  // namespace oona
