INSERT INTO GameState (GameID, Lv, Timer) VALUES (40, 3, 25);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (40, '오르막길 앞에 장사 없네요.', '아무리 빨라도 오르막에서는 느려져요.',
   '휴대폰을 왼쪽으로 기울인 채' || char(10) || '느려진 생쥐를 누르세요 [← 키].');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (40, 'AvoidMouse', '생쥐가 치즈를 들고 달아났어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (40, 2, 12);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (40, 'Imp', 'Laugh', 1, '치즈 도둑 생쥐를 잡아 봐.' || char(10) || '평지에서는 아무도 못 잡을걸!'),
  (40, 'Oona', 'Think', 0, '너무 빨라!' || char(10) || '널빤지가 좀 기울어 있으면 좋을 텐데…');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (40, 'Oona', 'Cheer', 0, '잡았다! 치즈는 두고 가렴.'),
  (40, 'Imp', 'Angry', 1, '세상을 통째로 기울이는 게 어딨어!');
