/*
 * Runs the popups in which characters talk, along with the list of rewards above a quiz and a
 * plain text popup. BeginTalk takes the pages and shows the first, and each click moves on until
 * the pages run out and the popup answers. Each side of the screen keeps its own portrait,
 * character and emotion between pages, so a picture is loaded only when one of these changes.
 * QuizPopSetter starts its talk first and then adds reward lines if the stage has not been won.
 */
#include "stage/popups/talk_popups.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "data/global.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

void PlayOpeningSounds() {
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_27);
}

/// Whether the stage still has a cat of its own to give, or leaves the choice to chance.
bool PromisesCat(const Stages& stage, const GameData& game) {
  if (IsNone(stage.Rescue)) return false;
  // "o" hands the choice to the game's IfCat, and another value names the cat itself. If IfCat is
  // none as well, the cat is left to chance and the promise always holds. A named cat is promised
  // only while the box does not have it.
  const std::string& named = stage.Rescue == "o" ? game.IfCat : stage.Rescue;
  return IsNone(named) || !BoxManager::Instance().IsExistNewCats(named);
}

/// By the first criterion that is set; "" when none is.
std::string ChallengeLine(const GameChallenge& row) {
  // A negative value means that the criterion is not set, while zero counts as set. BestTry 0 has
  // a text of its own without a number. A row with BestTry -1 and BestTime 30 falls through to the
  // time line.
  if (row.BestTry == 0) return UIText("BestTryInfo_0", row.BonusIQ);
  if (row.BestTry > 0) return UIText("BestTryInfo", row.BestTry, row.BonusIQ);
  if (row.BestTime >= 0) return UIText("BestTimeInfo", row.BestTime, row.BonusIQ);
  if (row.BestAction >= 0) return UIText("BestActionInfo", row.BestAction, row.BonusIQ);
  return "";
}

}  // namespace

void TalkPopup::Describe(Type<TalkPopup>& type) {
  type.Field("prefChar", &TalkPopup::prefChar);
  type.Field("charParent", &TalkPopup::charParent);
  type.Field("comment", &TalkPopup::comment);
  type.Method("ClickedNext", &TalkPopup::ClickedNext);
}

// Call this once per popup, since pageIdx is not set back to zero for a second list.
void TalkPopup::BeginTalk(std::vector<GameTalkData> pages) {
  prefChar->Object().SetActive(false);
  datas = std::move(pages);
  ShowNextPage();
  PlayOpeningSounds();
}

void TalkPopup::ClickedNext() {
  PlaySfx(SoundCode::SFX_3);
  ShowNextPage();
}

void TalkPopup::ShowNextPage() {
  // With two pages, BeginTalk shows the first, one click shows the second and the next click
  // answers. An empty list answers at once, from inside BeginTalk.
  if (pageIdx >= datas.size()) {
    PlaySfx(SoundCode::SFX_5);
    return AnswerAndFinish();
  }
  const GameTalkData& page = datas[pageIdx++];
  comment->text = page.Text;
  if (page.RightPos != 0) {
    ShowSpeaker(page, rightChar, rightCharID, rightEmotion);
  } else {
    ShowSpeaker(page, leftChar, leftCharID, leftEmotion);
  }
  // The side that is not speaking turns grey. It has no portrait until someone has spoken there.
  if (Image* listener = page.RightPos != 0 ? leftChar : rightChar) listener->color = kGray;
}

void TalkPopup::ShowSpeaker(const GameTalkData& page, Ref<Image>& portrait, std::string& charID,
                            std::string& emotion) const {
  // The portrait is a reference to the caller's field, so the copy made here is kept for later
  // pages.
  if (!portrait) portrait = prefChar->Object().Instantiate(charParent).Require<Image>();
  SceneObject& object = portrait->Object();
  object.SetActive(true);
  const Vec2 size(page.Width, page.Height);
  if (page.CharID != charID || page.Emotion != emotion) {
    portrait->sprite = Sprite::Load("Sprites/Talk/" + page.ImgName);
    object.SetSize(size);
  }
  const Vec2 offset(page.OffsetX, page.OffsetY);
  // With a parent 1000 wide, a portrait 400 wide and an offset of 20, x is 300 - 20 = 280. The
  // right side uses 280 and the left side -280, so a positive offset moves either portrait
  // inwards.
  const float x = (charParent->Size().x - size.x) / 2 - offset.x;
  object.SetScale({page.FlipImg != 0 ? -1 : 1, 1});
  object.SetAnchoredPosition({page.RightPos != 0 ? x : -x, offset.y});
  portrait->color = kWhite;
  charID = page.CharID;
  emotion = page.Emotion;
}

void ChallengeItem::Describe(Type<ChallengeItem>& type) {
  type.Field("icon", &ChallengeItem::icon);
  type.Field("comment", &ChallengeItem::comment);
}

void ChallengeItem::Init(Sprite icon_img, std::string text) const {
  icon->sprite = icon_img;
  comment->text = std::move(text);
}

void QuizPopSetter::Describe(Type<QuizPopSetter>& type) {
  type.Extends<TalkPopup>();
  type.Field("prefChallenge", &QuizPopSetter::prefChallenge);
  type.Field("challengeParent", &QuizPopSetter::challengeParent);
}

void QuizPopSetter::Init(const GameData& data) {
  prefChallenge->Object().SetActive(false);
  BeginTalk(DBManager::Instance().GetTalkQuizList(data.GameID));
  const auto& stage = Global::currentStageData;
  // Without a current stage, or on a replay of a won one, only the talk is shown.
  if (!stage || stage->Win == 1) return;
  if (PromisesCat(*stage, data)) CreateChallengeItem(true, UIText("IfWinRescueCat"));
  for (const GameChallenge& row : DBManager::Instance().GetGameChallengeList_ASC(data.GameID)) {
    if (std::string line = ChallengeLine(row); !line.empty()) CreateChallengeItem(false, std::move(line));
  }
}

void QuizPopSetter::CreateChallengeItem(bool isCat, std::string text) const {
  SceneObject& line = prefChallenge->Object().Instantiate(challengeParent);
  line.Require<ChallengeItem>().Init(Sprite::Load(isCat ? "Sprites/Talk/IconCat" : "Sprites/Talk/IconIQ"),
                                     std::move(text));
  // The template is hidden, so a copy has to be switched on once it is filled.
  line.SetActive(true);
}

void MissionPopSetter::Describe(Type<MissionPopSetter>& type) {
  type.Field("comment", &MissionPopSetter::comment);
  type.Method("ClickedClose", &MissionPopSetter::ClickedClose);
}

void MissionPopSetter::Init(std::string text) {
  comment->text = std::move(text);
  PlayOpeningSounds();
}

void MissionPopSetter::ClickedClose() {
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_5);
  AnswerAndFinish();
}

}  // namespace oona
