/*
 * Measures the path that a finger draws over the heart, shows it as a gauge and grants affection
 * once it exceeds needDistance. The drag handlers share moveDistance and isPressed; lifting the
 * finger starts AutoReduce, which drains the gauge until the next drag stops it. While pang is
 * active no stroke counts, and AniEnd, passed on by CatHeartTrigger, finally destroys the heart.
 */
#include "meta/home/cat_heart_setter.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/draws.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "meta/home/home_cat_setter.h"

namespace oona {
namespace {

constexpr float kTickShare = 0.25F;
constexpr float kDrainSeconds = 0.05F;
constexpr float kKeptByDrain = 0.9F;
constexpr float kEmptyDistance = 10;

bool IsPinch() { return Input::Get().TouchCount() > 1; }

}  // namespace

void CatHeartSetter::Describe(Type<CatHeartSetter>& type) {
  type.Field("normal", &CatHeartSetter::normal).Required();
  type.Field("guage", &CatHeartSetter::guage).Required();
  type.Field("guageImg", &CatHeartSetter::guageImg).Required();
  type.Field("pang", &CatHeartSetter::pang).Required();
  type.Field("needDistance", &CatHeartSetter::needDistance).Required();
}

void CatHeartSetter::OnUpdate() {
  // The cat's size changes when it takes a pose, so the heart follows it.
  if (base_cat) Object().SetSize(base_cat->Size());
}

void CatHeartSetter::OnBeginDrag(const PointerEvent& event) {
  // Two fingers zoom the house, whatever they have come down on.
  if (auto* view = Object().GetInParents<ScrollView>(); view && IsPinch()) return view->OnBeginDrag(event);
  if (pang->IsActive()) return;
  isPressed = true;
  SetMoveDistance(0);
  memoPos = event.position;
  Show(guage);
  // A drain left running would shrink the gauge under the finger and end by showing the normal
  // look.
  StopRoutine(coAutoReduce);
}

void CatHeartSetter::OnDrag(const PointerEvent& event) {
  if (pang->IsActive() || !isPressed || IsPinch()) return;
  // The exchange yields the previous point and stores the new one. The length of the path counts,
  // so 30 to the right and 30 back add 60.
  const float travel = glm::distance(std::exchange(memoPos, event.position), event.position);
  SetMoveDistance(moveDistance + travel);
  nextSound += travel;
  if (nextSound > needDistance * kTickShare) {
    // The remainder is kept for the next tick: with needDistance at 800 a tick is due beyond 200,
    // and 230 leaves 30.
    nextSound -= needDistance * kTickShare;
    PlaySfx(SoundCode::SFX_2);
  }
  if (moveDistance <= needDistance) return;

  // Emptied before the grant, so after a failed commit the heart needs another full stroke and
  // does not try again at each drag event.
  moveDistance = 0;
  if (!GrantReward()) return;
  Show(pang);
  PlaySfx(SoundCode::SFX_34);
}

void CatHeartSetter::OnEndDrag(const PointerEvent& /*event*/) {
  isPressed = false;
  // AutoReduce ends with the normal look, which would cut the burst short.
  if (!pang->IsActive()) Restart(coAutoReduce, AutoReduce());
}

void CatHeartSetter::Show(const SceneObject* look) const {
  for (const Ref<SceneObject>& each : {normal, guage, pang}) each->SetActive(each.Get() == look);
}

void CatHeartSetter::SetMoveDistance(float distance) {
  moveDistance = distance;
  guageImg->fillAmount = Clamp01(moveDistance / needDistance);
}

bool CatHeartSetter::GrantReward() const {
  auto& box = BoxManager::Instance();
  auto& db = DBManager::Instance();
  // Read anew: an earlier heart of this visit may have raised the level.
  const NewCats cat = box.GetNewCats(base_cat->Require<HomeCatSetter>().GetCatIdleData().value().CatID).value();
  const int exp = DrawByRate(db.GetCatDearRateList()).value_or(CatDearRate{}).DearExp;

  SaveTransaction stroke;
  box.SetNewCats_DearExp(cat.CatID, cat.DearLv, exp, db.GetCatDearLimit(cat.CatType, cat.DearLv));
  box.AddUserAction(UserActionID::DearExps, exp);
  box.SetDearCats_Used(cat.CatID);
  return stroke.Commit();
}

Routine CatHeartSetter::AutoReduce() {
  do {
    co_await Seconds(kDrainSeconds);
    SetMoveDistance(moveDistance * kKeptByDrain);
  } while (moveDistance > kEmptyDistance);
  SetMoveDistance(0);
  Show(normal);
}

void CatHeartTrigger::Describe(Type<CatHeartTrigger>& type) {
  type.Field("body", &CatHeartTrigger::body).Required();
  type.Method("AniEnd", &CatHeartTrigger::AniEnd);
}

}  // namespace oona
