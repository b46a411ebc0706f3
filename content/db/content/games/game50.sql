INSERT INTO GameState (GameID, Lv, UseInven) VALUES (50, 3, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (50, '삐리삐리, 우주선이 마중 나왔어요!', '뒤집으면 접시처럼 되는 물건이 있어요. 은빛이면 딱인데!',
   '가방에서 은박지를 위로 꺼내 우산에 합치고, 선인장 꼭대기에 올리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (50, 'HateBug', '더듬이는 안테나가 아니에요.' || char(10) || '선인장은 벌레가 싫대요!'),
  (50, 'RunAway', '안테나가 아니라 전갈 꼬리였어요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (50, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (50, 'Imp', 'Laugh', 1, '우주선이 고양이를 두고 갔네!' || char(10) || '안테나 없이는 못 부를걸?'),
  (50, 'Oona', 'Think', 0, '안테나를 만들어서' || char(10) || '높은 곳에 세워 주자.'),
  (50, 'Oona', 'Point', 0, '주운 물건은 위로 끌어 꺼내고,' || char(10) || '다른 물건에 겹치면 합쳐져!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (50, 'Imp', 'Surprised', 1, '우산으로 우주와 통화를 한다고?'),
  (50, 'Oona', 'Wave', 0, '잘 가! 다음엔 우리 집에 놀러 와!');
