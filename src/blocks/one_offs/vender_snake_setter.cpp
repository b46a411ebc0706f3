/*
 * Picks one of two layouts at random on start and sets both objects explicitly, so that exactly
 * one is active whatever state they were in before.
 */
#include "blocks/one_offs/vender_snake_setter.h"

#include "data/global.h"
#include "engine/core/random.h"

namespace oona {

void VenderSnakeSetter::Describe(Type<VenderSnakeSetter>& type) {
  type.Field("venderSet1", &VenderSnakeSetter::venderSet1).Required();
  type.Field("venderSet2", &VenderSnakeSetter::venderSet2).Required();
}

void VenderSnakeSetter::OnStart() {
  const bool isSecond = Random::Range(0, 100) >= 50;
  DebugLog("----SET{}", isSecond ? 2 : 1);
  venderSet1->SetActive(!isSecond);
  venderSet2->SetActive(isSecond);
}

}  // namespace oona
