// Things that leave the ground leave their shadow on it.
#include <algorithm>
#include <cmath>

#include "support/play_test.h"

namespace oona {
namespace {

TEST_F(PlayTest, TheHorseJumpsForTheCarrotOffItsShadow) {
  Play("game 78\n talk\n drag Can Sprout\n wait 1.5");
  const Seen before = SeeOne("Horse/GroundShadow");
  // The short wait looks at the horse while it is still in the air.
  Play("drag Carrot Coat+200,100\n wait 0.45");
  const Seen shadow = SeeOne("Horse/GroundShadow");
  // The shadow may shift by less than 5 in height but must be narrower than at rest, while the
  // lowest edge of the hoof is over 100 above it.
  EXPECT_NEAR(shadow.rect.Center().y, before.rect.Center().y, 5);
  EXPECT_LT(shadow.rect.Size().x, before.rect.Size().x);
  EXPECT_GT(SeeOne("NearFore").rect.min.y, shadow.rect.max.y + 100);
  Play("fails WhatAWaste");
}

TEST_F(PlayTest, OonaHopsForJoyOffHerShadow) {
  Play("game 16\n talk");
  // Both heights are taken before the tap, as the hop is measured against them.
  const float shadowAtRest = SeeOne("Oona/GroundShadow").rect.Center().y;
  const float feetAtRest = SeeOne("Oona/Body").rect.min.y;
  Play("tap Hinges+100,0\n until sprite Oona/Cheer on Oona/Body within 1");
  float highest = 0;
  float shadowDrift = 0;
  // Sixteen looks 0.05 seconds apart cover 0.8 seconds, and the largest values are kept, so the
  // test need not know when the hop peaks.
  for (int i = 0; i < 16; ++i) {
    Play("wait 0.05");
    highest = std::max(highest, SeeOne("Oona/Body").rect.min.y - feetAtRest);
    shadowDrift = std::max(shadowDrift, std::abs(SeeOne("Oona/GroundShadow").rect.Center().y - shadowAtRest));
  }
  EXPECT_GT(highest, 80);
  EXPECT_LT(shadowDrift, 20);
  Play("clears");
}

}  // namespace
}  // namespace oona
