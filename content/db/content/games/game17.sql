INSERT INTO GameState (GameID, Lv) VALUES (17, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (17, '건너지 않아도 밥은 날아와요.', '꼬마 악마가 물고기를 잡아요.' || char(10) || '잘 보고 따라 해 보세요.', '떠다니는 돌을 끌어다 물고기 위에 놓으세요. 세 마리 모두요!');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (17, 'CatFellInWater', '풍덩! 물에 뜨는 돌은 믿을 게 못 돼요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (17, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (17, 'Imp', 'Smug', 1, '밥그릇은 강 건너에 뒀지.' || char(10) || '배고프면 뛰어 보시든가!'),
  (17, 'Oona', 'Think', 0, '돌이 둥둥 떠다니네…' || char(10) || '어떻게든 고양이 배를 채워 주자!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (17, 'Oona', 'Cheer', 0, '하늘에서 생선이 내려와!'),
  (17, 'Imp', 'Angry', 1, '내 돌 던지기를 따라 하다니!');
