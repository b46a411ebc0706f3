INSERT INTO GameState (GameID, Lv) VALUES (23, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (23, '물에서는 거북이가 제일 빨라요.', '거북이는 왜 수영 모자를 쓰고 왔을까요?',
   '구름 세 개를 끌어서 하나로 합치면 비가 내려요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (23, 'RabbitWin', '토끼가 이겼어요.' || char(10) || '마른 땅에서는 어림없네요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (23, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (23, 'Imp', 'Smug', 1, '오늘 토끼는 낮잠을 안 자.' || char(10) || '거북이가 이기게 해 봐!'),
  (23, 'Oona', 'Think', 0, '거북이가 햇볕에 쓰러지겠어.' || char(10) || '그런데 무슨 꿈을 꾸는 걸까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (23, 'Oona', 'Cheer', 0, '달리기라고는 안 했잖아?'),
  (23, 'Imp', 'Angry', 1, '수영 모자를 봤을 때 알아챘어야 했는데!');
