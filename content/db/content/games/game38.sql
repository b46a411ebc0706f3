INSERT INTO GameState (GameID, Lv) VALUES (38, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (38, '엄마는 울음소리를 놓치지 않아요.', '아기가 한참 울면' || char(10) || '엄마가 돌아볼 거예요.' || char(10) || '표지판을 보세요.', '악마를 끌어다 아기에게 대고, 놓지 말고 기다리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (38, 'NopCandy', '사탕을 물더니 더 조용해졌어요.'),
  (38, 'DontKnow', '로봇도 엄마가 누군지 모른대요.'),
  (38, 'NotAbuse', '아무리 급해도 주사는 너무해요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (38, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (38, 'Oona', 'Think', 0, '길 잃은 아기야!' || char(10) || '그런데 너무 얌전해서' || char(10) || '아무도 돌아보질 않아.'),
  (38, 'Imp', 'Smug', 1, '엄마를 불러 보시지.' || char(10) || '난 멀리 있을게.' || char(10) || '아기들은 날 안 좋아하거든.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (38, 'Oona', 'Happy', 0, '네 얼굴 덕분에 엄마를 찾았어!'),
  (38, 'Imp', 'Sad', 1, '나는 까꿍 한 건데...');
