/*
 * Makes puffs of smoke in two ways. SmokeMaker creates one on each call, at a random point between
 * its markers. MeatSmokeSetter runs a ticking routine whose rate SetSmoke changes while it runs,
 * and hands each new MeatSmokeItem a random look through Init. The puff then drifts sideways on
 * its own until Destroy is called.
 */
#include "blocks/one_offs/smoke.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"

namespace oona {

void SmokeMaker::Describe(Type<SmokeMaker>& type) {
  type.Field("smokes", &SmokeMaker::smokes);
  type.Field("topLeft", &SmokeMaker::topLeft).Required();
  type.Field("botRight", &SmokeMaker::botRight).Required();
  type.Method("CreateSmoke", &SmokeMaker::CreateSmoke);
}

// CreateSmoke picks from this list without checking that it has anything in it.
void SmokeMaker::Validate(const Validator& check) const { check.That(!smokes.empty(), "a smoke maker needs smokes"); }

void SmokeMaker::CreateSmoke() {
  SceneObject& smoke = Random::Pick(smokes)->Instantiate(&Object());
  // The vertical range starts at the lower marker because y grows upwards. The puff is placed
  // before it is switched on.
  smoke.SetPosition({Random::Range(topLeft->Position().x, botRight->Position().x),
                     Random::Range(botRight->Position().y, topLeft->Position().y)});
  smoke.SetActive(true);
}

void MeatSmokeItem::Describe(Type<MeatSmokeItem>& type) {
  type.Field("images", &MeatSmokeItem::images);
  type.Field("imageSizes", &MeatSmokeItem::imageSizes);
  type.Field("speed", &MeatSmokeItem::speed);
  type.Method("Destroy", &MeatSmokeItem::Destroy);
}

void MeatSmokeItem::Validate(const Validator& check) const {
  // Init is given 0 or 1 and uses it as an index into both lists.
  check.That(std::ssize(images) >= kLooks && std::ssize(imageSizes) >= kLooks, "a puff needs two images and two sizes");
}

void MeatSmokeItem::Init(int img_type) {
  Object().Require<Image>().sprite = images.at(img_type);
  Object().SetSize(imageSizes.at(img_type));
  // The range leans to the left: at a speed of 20 the drift lies between -40 and 20 units a
  // second.
  forceX = Random::Range(-2.0F, 1.0F);
  ShowAndPlay(Object());
}

// Touches x alone, which leaves the height to the clip.
void MeatSmokeItem::OnUpdate() { Object().SetAnchoredX(Object().AnchoredPosition().x + forceX * speed * Time::kDelta); }

void MeatSmokeSetter::Describe(Type<MeatSmokeSetter>& type) {
  type.Field("prefMeatSmoke", &MeatSmokeSetter::prefMeatSmoke).Required();
  type.Method("SetSmoke", &MeatSmokeSetter::SetSmoke);
}

void MeatSmokeSetter::SetSmoke(const std::string& type) {
  genType = type;
  // With ticks of a tenth of a second, 9 gives a puff every 0.9 seconds and 3 one every 0.3.
  if (genType == "1") genGap = 9;
  if (genType == "2") genGap = 3;
  // Makes the next tick release a puff at once instead of waiting out the old gap.
  genTime = 0;
}

Routine MeatSmokeSetter::Generate() {
  constexpr float kTick = 0.1F;
  while (true) {
    co_await Seconds(kTick);
    // For type "0" the test stops before the decrement, so the counter stands still while there is
    // no smoke. Otherwise a gap of 3 skips two ticks and releases a puff on the third.
    if (genType == "0" || --genTime > 0) continue;
    genTime = genGap;
    SceneObject& puff = prefMeatSmoke->Object().Instantiate(&Object());
    puff.SetPosition(Object().Position());
    puff.Require<MeatSmokeItem>().Init(Random::Range(0, MeatSmokeItem::kLooks));
  }
}

}  // namespace oona
