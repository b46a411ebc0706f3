// Things that leave the ground leave their shadow on it.
#include "support/play_test.h"

namespace oona {
namespace {

TEST_F(PlayTest, TheHorseJumpsForTheCarrotOffItsShadow) {
  Play("game 78\n talk\n drag Can Sprout\n wait 1.5");
  const Seen before = SeeOne("Horse/GroundShadow");
  Play("drag Carrot Coat+200,100\n wait 0.45");
  const Seen shadow = SeeOne("Horse/GroundShadow");
  EXPECT_NEAR(shadow.rect.Center().y, before.rect.Center().y, 5);
  EXPECT_LT(shadow.rect.Size().x, before.rect.Size().x);
  EXPECT_GT(SeeOne("NearFore").rect.min.y, shadow.rect.max.y + 100);
  Play("fails WhatAWaste");
}

}  // namespace
}  // namespace oona
