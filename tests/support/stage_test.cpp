/*
 * Builds a one-game world and enters it as stage 1. The template and the rows are written before
 * the boot, and the stage is tied to the game after it. Both the first entry and later ones go
 * through EnterAgain, which sets the globals before the scene opens.
 */
#include "support/stage_test.h"

#include "support/databases.h"

namespace oona {

void StageTest::Enter(int game, const std::string& children, const std::string& contentSql) {
  WriteContent(fmt::format("Prefabs/Game/Game{}.yaml", game),
               fmt::format("{{use: Prefabs/Game/Kit/Stage, children: [{}]}}", children));
  UseSmallContent(options, fmt::format(R"(
      DELETE FROM GameState; DELETE FROM GameComment_Kr; DELETE FROM GameWrong_Kr; DELETE FROM GameChallenge;
      DELETE FROM TalkQuiz_kr; DELETE FROM TalkClear_kr;
      UPDATE LvToIQ SET IQ = 3; UPDATE LvToCoin SET Coin = 20;
      INSERT INTO GameState (GameID) VALUES ({}); {})",
                                       game, contentSql));
  Boot();
  Box().SetStages_Game(1, game);
  Global::currentGameID = game;
  EnterAgain();
}

void StageTest::EnterAgain() {
  Box().AddGames_GameTry(Global::currentGameID);
  Global::selectedStageID = 1;
  Global::currentStageData = Box().GetStages(1);
  // The stage is read anew on each entry, so one whose Win has become 1 is entered as a replay.
  Global::isReplay = Global::currentStageData.value().Win == 1;
  EnterScene(Scene::Game);
  Step();
}

}  // namespace oona
