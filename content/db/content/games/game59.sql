INSERT INTO GameState (GameID, Lv) VALUES (59, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (59, '말풍선도 풍선이니까요!', '아저씨 것이 아닌 풍선이 딱 하나 있어요.',
   '핀을 끌어서 꼬마 악마의 말풍선에 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (59, 'PangOut', '펑! 아저씨가 울어 버렸어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (59, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (59, 'Imp', 'Smug', 1, '핀으로 풍선을 하나만 터뜨려 봐.' || char(10) || '단, 아저씨를 울리면 안 돼!'),
  (59, 'Oona', 'Think', 0, '아저씨가 아끼지 않는 풍선도 있을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (59, 'Imp', 'Dizzy', 1, '……! ……!!'),
  (59, 'Oona', 'Cheer', 0, '아, 조용하다!');
