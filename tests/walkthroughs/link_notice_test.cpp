// The desktop's notice of a link that nothing opened stays four seconds over whatever the game shows
// next; touches go through it, but a button under it cannot be seen.
#include <algorithm>
#include <array>

#include "host/desktop/overlay.h"
#include "support/play_test.h"

namespace oona {
namespace {

// The notice's own picture: the pill that carries its text.
Rect NoticeOf(const std::vector<Seen>& all) {
  Rect notice;
  for (const Seen& seen : all) {
    if (seen.path.starts_with("LinkNotice/") && seen.sprite && seen.sprite->ends_with("PillInk")) notice = seen.rect;
  }
  return notice;
}

// Stage 4's gift opens a link as it is accepted, and the catfood it brings is told by the popup that
// follows; a channel of the news list opens one while the list stays.
TEST_F(PlayTest, TheLinkNoticeCoversNoButtonOfWhatOpenedTheLink) {
  Play(R"(until scene Main
      wait 2.5
      tap ProloguePop/Panel/Next
      wait 2.5
      tap ProloguePop/Panel/Next
      wait 2.5
      tap ProloguePop/Panel/Next
      wait 2.5
      tap ProloguePop/Panel/Next
      wait 2.5
      tap 1
      until active QuizPop
      talk
      drag Sofa Sofa-300,100
      wait 1
      tap Cat
      clears
      tap BtnNextLv
      until scene Main
      wait 2.5
      tap 2
      until active QuizPop
      talk
      tap Cat
      tap Tail
      drag Tail Tail-250,0
      until sprite Creamy/Loaf on Cat
      wait 0.6
      tap Answer17
      clears
      tap BtnNextLv
      until scene Main
      wait 2.5
      tap 3
      until active QuizPop
      talk
      drag Red Boy
      wait 0.5
      drag Red Oona
      drag Blue Boy
      drag Pot Cat
      clears
      tap BtnNextLv
      until scene Main
      wait 0.45
      tap 4
      until active QuizPop
      talk
      drag Branch Clam
      tap ClamBranch
      tap ClamBranch
      tap ClamBranch
      clears
      tap BtnNextLv
      until scene Main
      until active GiftEventPop
      wait 1)");

  // As the desktop opens it the moment the link has failed, and keeps it on top.
  Overlay notice{"Prefabs/Host/LinkNotice"};
  const auto buttonsUnder = [&] {
    notice.Raise();
    const auto all = SeeAll();
    const Rect pill = NoticeOf(all);
    EXPECT_GT(pill.Size().x, 0);
    std::vector<std::string> covered;
    for (const Seen& seen : all) {
      const bool shown = std::ranges::any_of(std::array{"/Popups/", "/TopBar/", "/BottomBar/"}, [&](const char* part) {
        return seen.path.find(part) != std::string::npos;
      });
      if (seen.takesInput && shown && seen.rect.Overlaps(pill) && seen.rect.Size().x < 1400)
        covered.push_back(seen.path);
    }
    return covered;
  };
  Play("tap GiftEventPop/Panel/Left");
  ASSERT_TRUE(notice.Open());
  Play("wait 0.3");
  EXPECT_THAT(buttonsUnder(), ::testing::IsEmpty());
  Play("until active GiftPop\n wait 1");
  EXPECT_THAT(buttonsUnder(), ::testing::IsEmpty());
  notice.Close();
  Play("tap GiftPop/Panel/Done\n wait 2\n expect no active GiftPop");

  // The channels' list stays open under it.
  Play("tap News\n wait 1\n tap Channels/Oona");
  ASSERT_TRUE(notice.Open());
  Play("wait 0.3");
  EXPECT_THAT(buttonsUnder(), ::testing::IsEmpty());
  notice.Close();
}

}  // namespace
}  // namespace oona
