INSERT INTO GameState (GameID, Lv, Timer) VALUES (58, 2, 30);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (58, '연필 없이도 100점!', '방 안에 숫자를 닮은 물건들이 있어요.', '도넛(0), 백조(2), 부메랑(7)을 위에서부터 빈칸에 끌어다 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (58, 'HelpMe', '“빈칸이 남았잖니!” 딱 걸렸어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (58, 2, 15);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (58, 'Imp', 'Laugh', 1, '엄마가 시험지를 보러 오신다!' || char(10) || '연필은 내가 부러뜨렸지.'),
  (58, 'Oona', 'Think', 0, '엄마가 오시기 전에' || char(10) || '빈칸 세 개를 어떻게든 채워 주자!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (58, 'Oona', 'Happy', 0, '답은 다 맞았잖아?'),
  (58, 'Imp', 'Sad', 1, '그 도넛, 내 간식이었는데…');
