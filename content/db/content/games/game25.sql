INSERT INTO GameState (GameID, Lv) VALUES (25, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (25, '명중! 아저씨는 조금 작아졌지만요.', '활을 올릴 수 없다면 사과가 내려오면 돼요.', '아저씨를 두 손가락으로 오므려(마우스 휠 아래로) 줄인 뒤 활을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (25, 'HitArrow', '뽁! 사과가 아니라 아저씨한테 붙었어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (25, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (25, 'Imp', 'Smug', 1, '활을 눌러서 사과를 맞혀 봐.' || char(10) || '활은 땅에 꽉 박아 뒀지만!'),
  (25, 'Oona', 'Think', 0, '화살은 점선으로만 날아가네.' || char(10) || '그런데 쟤는 어떻게' || char(10) || '커졌다 작아졌다 하지?'),
  (25, 'Imp', 'Laugh', 1, '두 손가락(마우스 휠) 마법이지.' || char(10) || '앗, 말해 버렸다!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (25, 'Oona', 'Happy', 0, '아저씨, 금방 원래대로 늘려 드릴게요!');
