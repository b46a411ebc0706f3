/*
 * Puts the run's shared state at its starting values, then fills in the links, so `Resources` must
 * be usable before `Reset` is called.
 */
#include "data/global.h"

#include "engine/resources/resources.h"

namespace oona {
namespace {

std::string Link(std::string_view name) {
  const Node* link = Resources::Get().Config("links").Find(name);
  // Failing here names the missing entry instead of leaving an empty URL.
  if (!link) throw ContentError(fmt::format("config.yaml has no link named {}", name));
  return link->Text();
}

}  // namespace

// The members have no initialisers of their own: until this has run, numbers are 0 and texts
// empty.
void Global::Reset() {
  bgmVal = sfxVal = vibrationVal = pushVal = pushAdsVal = pushNightVal = 1;
  LANGUAGE = "ko";

  currentGameID = 76;
  currentStageID = 1;
  selectedStageID = 0;
  currentStageData.reset();
  isNextMove = isReplay = isRetry = isReviewOn = false;
  firstClearStageID = -1;

  scene = Scene::None;
  shopAdsTime = kNeverDate;
  isAdsOn = is1stPermission = isUsableMicrophone = isOldUser = false;
  target2ndPermissionStageID = 7;

  OS = "Android";
  isUseDualStage = isUsePermission = true;
  switchStageLimit = 70;
  isDebug = isDebugSound = isSelectableStage = isFirebaseSkip = isFirebaseDebug = false;
  isNochyTest = isTestAdMob = isTestPushTime = isDearTimeTest = false;

  // A missing link throws from here on, with the values above already set.
  MARKET_URL = Link("market");
  REVIEW_URL = Link("review");
  LINK_QUILLET_URL = Link("quillet");
  INSTA_OONA_URL = Link("insta-oona");
  BRISKLANE_URL = Link("brisklane");
  KAKAO_OONA_EMOTICON_URL = Link("oona-emoticon");
  TOV_STORE_URL = Link("tov-store");
  LINK_INSTA_RUFFLIN_URL = Link("insta-rufflin");
  LINK_INSTA_TOVAROGAMES_URL = Link("insta-tovarogames");
}

}  // namespace oona
